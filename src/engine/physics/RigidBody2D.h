#pragma once

#include "engine/core/Component.h"

#include <optional>

namespace Brindlecove::Engine {

enum class BodyType {
    Dynamic,   ///< Falls, is stopped by solids and is pushed by other bodies.
    Kinematic, ///< Goes where it is told and pushes dynamic bodies aside.
    Static,
};

/// Moves its object in the fixed steps, with the colliders on and below it. There is no friction and no bounce. Any
/// field may be changed at any time, and setting the object's position puts the body there without sweeping.
class RigidBody2D : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 Position() const;
    /// Goes there during the next fixed step, whatever the drag and gravity. A dynamic body slides along what it meets.
    void MovePosition(Vec2 position);
    /// Adds impulse / mass to the velocity of a dynamic body.
    void AddImpulse(Vec2 impulse);

    BodyType bodyType = BodyType::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    bool freezeRotation = true;
    Vec2 velocity{0};

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class PhysicsWorld;

    float EffectiveMass() const;

    std::optional<Vec2> requestedMove;
};

}
