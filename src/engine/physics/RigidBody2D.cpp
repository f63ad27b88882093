/*
 * Records what the game asks of a body and keeps it registered with the simulation while it is
 * active. Nothing here moves the object: moves and impulses are stored for the fixed step to use.
 */
#include "engine/physics/RigidBody2D.h"

#include "engine/content/Fields.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace Brindlecove::Engine {

void RigidBody2D::Describe(Fields& fields) {
    fields("bodyType", bodyType);
    fields("mass", mass);
    fields("gravityScale", gravityScale);
    fields("linearDrag", linearDrag);
    fields("freezeRotation", freezeRotation);
}

Vec2 RigidBody2D::Position() const {
    return Owner().Position2D();
}

void RigidBody2D::MovePosition(Vec2 position) {
    // Kept as a stride, so that a body which is put elsewhere before the step does not fly back.
    const Vec2 stride = position - Position();
    // A stride with NaN or infinity is dropped, and an earlier request stays in place.
    if (ToBox2D(stride).IsValid())
        requestedMove = stride;
}

void RigidBody2D::AddImpulse(Vec2 impulse) {
    // An impulse of 6 on a mass of 2 adds 3 to the velocity.
    if (bodyType == BodyType::Dynamic)
        velocity += impulse / EffectiveMass();
}

float RigidBody2D::EffectiveMass() const {
    constexpr float lightest = 1e-4f;
    // Keeps a mass of 0 or less from dividing by zero or turning impulses around.
    return std::max(mass, lightest);
}

void RigidBody2D::OnActivated() {
    GetSystem<PhysicsSystem>().Simulation().Add(*this);
}

void RigidBody2D::OnDeactivated() {
    GetSystem<PhysicsSystem>().Simulation().Remove(*this);
    // Left in place, the old request and velocity would still be there at the next activation.
    requestedMove.reset();
    velocity = Vec2(0);
}

}
