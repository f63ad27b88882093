#pragma once

#include "engine/core/Layers.h"
#include "engine/physics/Collider2D.h"

#include <optional>
#include <vector>

namespace Brindlecove::Engine {

struct RayHit {
    Ref<Collider2D> collider;
    Vec2 point{0};
    Vec2 normal{0};
    float distance = 0;
};

/// What a ray can hit: by default areas as well as solids, on every layer.
struct RayFilter {
    LayerMask layers = LayerMask::All();
    bool hitsAreas = true;
    /// Whether a collider that the ray starts inside is hit, at distance 0, or ignored.
    bool hitsFromInside = false;
};

/// Questions about the colliders that are switched on. They see every transform as it is now, and pay no heed to which
/// layers ignore each other. Overlaps include areas, and come in the order in which the colliders were switched on.
namespace Physics {

std::vector<Ref<Collider2D>> OverlapCircle(Vec2 center, float radius);
/// The other colliders that overlap this one; none when it is switched off.
std::vector<Ref<Collider2D>> OverlapCollider(const Collider2D& collider);
std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 point);
/// Of the colliders at a point, the one nearest the camera (the lowest z): what a ray from the camera meets first.
Ref<Collider2D> OverlapPoint(Vec2 point);

/// One hit for each collider on the ray, nearest first. The direction may have any length; zero hits nothing.
std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float distance, const RayFilter& filter = {});
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, const RayFilter& filter = {});
std::optional<RayHit> Linecast(Vec2 from, Vec2 to, const RayFilter& filter = {});

/// Where the object is drawn in this frame. Bodies move in fixed steps and are drawn between the last two, so whatever
/// follows one on screen, above all the camera, takes this in place of `Position()`.
Vec3 DrawnPosition(const SceneObject& object);

}
}
