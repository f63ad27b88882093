/*
 * Compares two spheres in world space, and enters each trigger in the `PhysicsSystem` for as long
 * as it is active.
 */
#include "engine/physics/SphereTrigger.h"

#include "engine/content/Fields.h"
#include "engine/physics/PhysicsSystem.h"

namespace Brindlecove::Engine {

void SphereTrigger::Describe(Fields& fields) {
    fields("center", center);
    fields("radius", radius);
}

bool SphereTrigger::Overlaps(const SphereTrigger& other) const {
    // Spheres that merely touch do not overlap, as the comparison is strict.
    return glm::distance(WorldCenter(), other.WorldCenter()) < WorldRadius() + other.WorldRadius();
}

Vec3 SphereTrigger::WorldCenter() const {
    return Owner().TransformPoint(center);
}

float SphereTrigger::WorldRadius() const {
    // Mirroring must not make the radius negative: 0.5 under a scale of (1, -3, 2) gives 1.5.
    const Vec3 scale = glm::abs(Owner().WorldScale());
    return radius * std::max({scale.x, scale.y, scale.z});
}

void SphereTrigger::OnActivated() {
    GetSystem<PhysicsSystem>().Add(*this);
}

void SphereTrigger::OnDeactivated() {
    GetSystem<PhysicsSystem>().Remove(*this);
}

}
