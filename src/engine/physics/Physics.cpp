/*
 * Passes questions about colliders on to the physics system's simulation and narrows the answers
 * where one result is wanted.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace Brindlecove::Engine::Physics {
namespace {

/// What an endless ray is cut to: longer than any scene, short enough to stay exact.
constexpr float longestRay = 1000;

PhysicsWorld& Simulation() {
    return GetSystem<PhysicsSystem>().Simulation();
}

std::optional<RayHit> Nearest(const std::vector<RayHit>& hits) {
    if (hits.empty())
        return std::nullopt;
    // Relies on the hits being sorted nearest first.
    return hits.front();
}

}

std::vector<Ref<Collider2D>> OverlapCircle(Vec2 center, float radius) {
    return Simulation().OverlapCircle(center, radius);
}

std::vector<Ref<Collider2D>> OverlapCollider(const Collider2D& collider) {
    return Simulation().OverlapCollider(collider);
}

std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 point) {
    return Simulation().OverlapPoint(point);
}

Ref<Collider2D> OverlapPoint(Vec2 point) {
    const std::vector<Ref<Collider2D>> all = OverlapPointAll(point);
    if (all.empty())
        return {};
    // At equal z the first in the list wins, which is the collider switched on earliest.
    return *std::ranges::min_element(all, {},
                                     [](const Ref<Collider2D>& collider) { return collider->Owner().Position().z; });
}

std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float distance, const RayFilter& filter) {
    // The direction's length does not count: from (1, 1) along (0, 5) at distance 3, the ray ends
    // at (1, 4). A negative distance becomes 0, an infinite one `longestRay`.
    return Simulation().Raycast(origin, origin + Normalized(direction) * std::clamp(distance, 0.f, longestRay), filter);
}

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, const RayFilter& filter) {
    return Nearest(RaycastAll(origin, direction, distance, filter));
}

std::optional<RayHit> Linecast(Vec2 from, Vec2 to, const RayFilter& filter) {
    // Both ends are given, so the line is not cut to `longestRay`.
    return Nearest(Simulation().Raycast(from, to, filter));
}

Vec3 DrawnPosition(const SceneObject& object) {
    return object.Position() + Vec3(Simulation().DrawingOffset(object), 0);
}

}
