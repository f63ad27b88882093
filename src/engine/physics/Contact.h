#pragma once

#include "engine/physics/Collider2D.h"

#include <span>

namespace Brindlecove::Engine {

struct ContactPoint {
    Vec2 point{0};
    /// A unit vector that points towards the object that is told.
    Vec2 normal{0};
};

/// What a contact hook is told. Two objects have one contact, however many of their shapes touch. It is valid during
/// the hook only.
struct Contact {
    /// The other object's collider.
    Collider2D& collider;
    /// At least one while the contact begins or stays; none when it has ended.
    std::span<const ContactPoint> points;

    SceneObject& Other() const { return collider.Owner(); }
};

}
