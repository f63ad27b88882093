/*
 * Holds a box's size, 1 by 1 at first; `SetSize` raises the shape version only when the value
 * differs.
 */
#pragma once

#include "engine/physics/Collider2D.h"

namespace Brindlecove::Engine {

/// A rectangle around the collider's offset.
class BoxCollider2D : public Collider2D {
public:
    void Describe(Fields& fields) override;
    void AddShapes(ShapeList& shapes) const override;

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { ChangeShape(size, value); }

private:
    Vec2 size{1};
};

}
