/*
 * Answers questions about a collider's shape and enters the collider into the simulation or takes
 * it out. `Bounds` and `OverlapPoint` build the shapes afresh from the owner's present transform,
 * so they do not depend on the simulation, while `IsTouching` asks it.
 */
#include "engine/physics/Collider2D.h"

#include "engine/content/Fields.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace Brindlecove::Engine {
namespace {

ShapeList WorldShapes(const Collider2D& collider) {
    ShapeList shapes(Placement::Of(collider.Owner().LocalToWorld()));
    collider.AddShapes(shapes);
    return shapes;
}

}

void Collider2D::Describe(Fields& fields) {
    fields("isTrigger", isTrigger);
    fields("offset", offset);
}

void Collider2D::SetTrigger(bool trigger) {
    ChangeShape(isTrigger, trigger);
}

void Collider2D::SetOffset(Vec2 value) {
    ChangeShape(offset, value);
}

Rect Collider2D::Bounds() const {
    const Vec2 center(Owner().TransformPoint(Vec3(offset, 0)));
    // A collider may add no shape, as an edge with fewer than two points does; the box then
    // shrinks to the offset's place in the world.
    return WorldShapes(*this).Bounds().value_or(Rect{center, center});
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    const ShapeList shapes = WorldShapes(*this);
    // The shapes are already in world space, hence the test with `unmoved`.
    return std::ranges::any_of(shapes.Shapes(),
                               [point](const auto& shape) { return shape->TestPoint(unmoved, ToBox2D(point)); });
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return std::ranges::any_of(Physics::OverlapCollider(*this),
                               [&other](const Ref<Collider2D>& found) { return found.Get() == &other; });
}

void Collider2D::OnActivated() {
    GetSystem<PhysicsSystem>().Simulation().Add(*this);
}

void Collider2D::OnDeactivated() {
    GetSystem<PhysicsSystem>().Simulation().Remove(*this);
}

void Collider2D::OnRemoved() {
    GetSystem<PhysicsSystem>().EndTouchesOf(*this);
}

}
