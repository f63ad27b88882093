#pragma once

#include "engine/physics/Collider2D.h"

#include <vector>

namespace Brindlecove::Engine {

/// A line through points of the object's own space that blocks from both sides and has no inside.
class EdgeCollider2D : public Collider2D {
public:
    void Describe(Fields& fields) override;
    void AddShapes(ShapeList& shapes) const override;

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(const std::vector<Vec2>& value) { ChangeShape(points, value); }

private:
    std::vector<Vec2> points;
};

}
