/*
 * Draws moving objects between two fixed steps by shifting them back along their last step and
 * then restoring them. ShiftBack must follow ShiftForDrawing, as it undoes the shift from the
 * local positions kept there.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody2D.h"

#include <utility>

namespace Brindlecove::Engine {

Vec2 PhysicsWorld::DrawingOffset(const Body& body) const {
    const bool jumped = Vec2(body.component->Owner().Position()) != body.position;
    // With a last step of 4 and a fraction of 0.25 the offset is -3, which draws the object 1 past
    // where the step began.
    return jumped ? Vec2(0) : body.lastStep * (Time::FixedStepFraction() - 1);
}

Vec2 PhysicsWorld::DrawingOffset(const SceneObject& object) const {
    const Body* body = BodyOf(object);
    return body ? DrawingOffset(*body) : Vec2(0);
}

void PhysicsWorld::ShiftForDrawing() {
    for (const auto& body : bodies) {
        const Vec2 offset = DrawingOffset(*body);
        if (offset == Vec2(0))
            continue;
        SceneObject& object = body->component->Owner();
        body->unshiftedLocalPosition = object.LocalPosition();
        object.SetPosition(object.Position() + Vec3(offset, 0));
    }
}

void PhysicsWorld::ShiftBack() {
    for (const auto& body : bodies) {
        // Emptying the kept position makes a second call harmless and passes over bodies that were
        // not shifted.
        if (const auto position = std::exchange(body->unshiftedLocalPosition, std::nullopt)) {
            body->component->Owner().SetLocalPosition(*position);
        }
    }
}

}
