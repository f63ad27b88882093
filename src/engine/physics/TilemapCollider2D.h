#pragma once

#include "engine/physics/Collider2D.h"

#include <vector>

namespace Brindlecove::Engine {

class Tilemap;

/// Makes every painted cell of the `Tilemap` on its object solid, shown or not, and follows it as it is painted. Bodies
/// slide along the outline of the cells, so they cannot catch on a seam. The object must not be rotated.
///
/// A contact with it carries a point inside each touched cell. With a dynamic body the tilemap still stays in place,
/// but has contacts with the static colliders that lie in its cells as well.
class TilemapCollider2D : public Collider2D {
public:
    void Describe(Fields& fields) override;
    void AddShapes(ShapeList& shapes) const override;
    bool OverlapPoint(Vec2 point) const override;

    /// Null when the object has none.
    const Tilemap* Tiles() const;
    /// The closed outlines of the painted cells in the object's own space, corners only, with the solid on their left.
    std::vector<std::vector<Vec2>> Outlines() const;

    /// Whether the `CompositeCollider2D` on the object takes in these cells.
    bool usedByComposite = false;

private:
    mutable Ref<Tilemap> tilemap;
};

}
