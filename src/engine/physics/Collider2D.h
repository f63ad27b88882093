#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {

class ShapeList;

/// A shape that is solid, or that is an area (a trigger) and only reports what overlaps it.
///
/// It follows its object's transform, mirroring included, and moves with the nearest `RigidBody2D` on or above its
/// object; without one it is static. The area and contact hooks reach the enabled components of both colliders' objects
/// and of their bodies' objects. An area reports every other collider. Two solids have a contact only when one of them
/// has a dynamic body. Neither happens between layers that the project lists as ignoring each other.
/// A collider that is switched off leaves its areas and contacts at the next step; one that is destroyed, at once.
class Collider2D : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    /// The shape's centre in the object's own space.
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value);

    /// The world box around the shape. It holds for a collider that is switched off, too.
    Rect Bounds() const;
    /// Whether a world point lies inside the shape, be the collider switched on or off.
    virtual bool OverlapPoint(Vec2 point) const;
    /// Whether the two overlap now. False when either is switched off.
    bool IsTouching(const Collider2D& other) const;

    /// For the physics world: describes the shape in the object's own space.
    virtual void AddShapes(ShapeList& shapes) const = 0;
    /// For the physics world: changes whenever `AddShapes` or `IsTrigger` would answer differently.
    unsigned ShapeVersion() const { return shapeVersion; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnRemoved() override;

    template <class T>
    void ChangeShape(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        ++shapeVersion;
    }

private:
    bool isTrigger = false;
    Vec2 offset{0};
    unsigned shapeVersion = 0;
};

}
