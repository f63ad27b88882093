/*
 * Answers overlap and ray queries from the mirrored Box2D world. Each public query calls Refresh
 * first, so that it sees the components as they are now. Overlaps are gathered in two passes:
 * fixtures come from Box2D's tree, while tilemaps are tested by their solid cells. The gathered
 * lists may name a collider more than once and pass through SortAndDeduplicate before they become
 * components. Ray hits are ordered by distance instead.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/SolidCells.h"

#include <algorithm>

namespace Brindlecove::Engine {
namespace {

/// Visits the fixtures whose boxes reach into a box.
template <class Visit>
void ForEachFixtureNear(const b2World& world, const b2AABB& box, Visit visit) {
    struct Visitor : b2QueryCallback {
        explicit Visitor(Visit& visit) : visit(visit) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            // Returning false would end the query at the first fixture.
            return true;
        }
        Visit& visit;
    } visitor(visit);
    world.QueryAABB(&visitor, box);
}

/// Gathers every crossing of a ray, in no order.
struct Crossings : b2RayCastCallback {
    struct Crossing {
        b2Fixture* fixture;
        Vec2 point;
        Vec2 normal;
        float fraction;
    };

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // Returning 1 leaves the ray at full length. Returning the fraction would clip it there
        // and lose the crossings beyond.
        constexpr float wholeRay = 1;
        all.push_back({fixture, FromBox2D(point), FromBox2D(normal), fraction});
        return wholeRay;
    }

    std::vector<Crossing> all;
};

}

void PhysicsWorld::SortAndDeduplicate(Colliders& found) {
    // Sorting brings repeats next to each other, which std::unique needs to remove them.
    std::ranges::sort(found, {}, &Collider::serial);
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

std::vector<Ref<Collider2D>> PhysicsWorld::ComponentsOf(Colliders found) {
    SortAndDeduplicate(found);
    std::vector<Ref<Collider2D>> components;
    components.reserve(found.size());
    for (const Collider* collider : found)
        components.emplace_back(collider->component);
    return components;
}

void PhysicsWorld::CollectOverlaps(const b2Shape& shape, const b2Transform& frame, Colliders& found,
                                   const Collider* meeting) const {
    b2AABB box;
    shape.ComputeAABB(&box, frame, 0);
    ForEachFixtureNear(world, box, [&](b2Fixture& fixture) {
        const Collider& other = ColliderOf(fixture);
        // Tilemaps are left to the loop below. The shape may itself belong to a fixture in this
        // world, so it is skipped by its address.
        if (other.tilemap || fixture.GetShape() == &shape || (meeting && !CanMeet(*meeting, other)))
            return;
        if (b2TestOverlap(&shape, 0, fixture.GetShape(), 0, frame, other.simulated->GetTransform()))
            found.push_back(&other);
    });
    for (const Collider* other : tilemaps) {
        if ((!meeting || CanMeet(*meeting, *other)) && IsOverAnySolidCell(*other->tilemap, shape, frame))
            found.push_back(other);
    }
}

void PhysicsWorld::CollectOverlaps(const Collider& collider, Colliders& found, const Collider* meeting) const {
    // A tilemap searches the other way round: the fixtures of the others are tested against its
    // cells. A collider with several fixtures over them is added several times, which callers must
    // allow for.
    if (collider.tilemap) {
        for (const auto& other : colliders) {
            if (meeting && !CanMeet(*meeting, *other))
                continue;
            for (const b2Fixture* fixture : other->fixtures) {
                if (IsOverAnySolidCell(*collider.tilemap, *fixture->GetShape(), other->simulated->GetTransform()))
                    found.push_back(other.get());
            }
        }
        return;
    }
    for (const b2Fixture* fixture : collider.fixtures)
        CollectOverlaps(*fixture->GetShape(), collider.simulated->GetTransform(), found, meeting);
    // A collider with several fixtures can find itself through a sibling fixture, as the address
    // test spares just the one being tested.
    std::erase(found, &collider);
}

PhysicsWorld::Colliders PhysicsWorld::CollidersAt(Vec2 point) const {
    Colliders found;
    // A box without size is enough to find the candidates, and TestPoint then decides on the true
    // shape.
    ForEachFixtureNear(world, {ToBox2D(point), ToBox2D(point)}, [&](b2Fixture& fixture) {
        if (fixture.TestPoint(ToBox2D(point)))
            found.push_back(&ColliderOf(fixture));
    });
    for (const Collider* collider : tilemaps) {
        if (collider->component->OverlapPoint(point))
            found.push_back(collider);
    }
    return found;
}

std::vector<Ref<Collider2D>> PhysicsWorld::OverlapCircle(Vec2 center, float radius) {
    Refresh();
    b2CircleShape circle;
    circle.m_p = ToBox2D(center);
    // A negative radius counts as 0.
    circle.m_radius = std::max(radius, 0.0f);
    Colliders found;
    // The centre is already in world coordinates, hence the frame that moves nothing.
    CollectOverlaps(circle, unmoved, found);
    return ComponentsOf(std::move(found));
}

std::vector<Ref<Collider2D>> PhysicsWorld::OverlapCollider(const Collider2D& component) {
    Refresh();
    Colliders found;
    // A component that was never added, or has been removed, is not in the list and gets an empty
    // result.
    const auto collider = std::ranges::find(colliders, &component, &Collider::component);
    if (collider != colliders.end())
        CollectOverlaps(**collider, found);
    return ComponentsOf(std::move(found));
}

std::vector<Ref<Collider2D>> PhysicsWorld::OverlapPoint(Vec2 point) {
    Refresh();
    return ComponentsOf(CollidersAt(point));
}

std::vector<RayHit> PhysicsWorld::Raycast(Vec2 from, Vec2 to, const RayFilter& filter) {
    Refresh();
    const auto passes = [&filter](const Collider& collider) {
        return filter.layers.Contains(collider.component->Owner().Layer()) &&
               (filter.hitsAreas || !collider.component->IsTrigger());
    };

    std::vector<RayHit> hits;
    // Colliders around the start count as met from the outset, even without hitsFromInside.
    // Otherwise the ray could report them again where it leaves them.
    Colliders met = CollidersAt(from);
    SortAndDeduplicate(met);
    const float length = glm::distance(from, to);
    if (filter.hitsFromInside) {
        // No surface is crossed at the start, so the normal faces back along the ray: from (0, 0)
        // to (10, 0) it is (-1, 0). A ray without length gets a zero normal.
        const Vec2 backwards = length > 0 ? (from - to) / length : Vec2(0);
        for (const Collider* collider : met) {
            if (passes(*collider))
                hits.push_back({collider->component, from, backwards, 0});
        }
    }
    // Box2D asserts on a ray without length.
    if (!(length > b2_epsilon))
        return hits;

    Crossings crossings;
    world.RayCast(&crossings, ToBox2D(from), ToBox2D(to));
    // The nearest crossing must come first, because the loop keeps the first one of a collider and
    // drops the rest.
    std::ranges::stable_sort(crossings.all, {}, &Crossings::Crossing::fraction);
    for (const auto& crossing : crossings.all) {
        const Collider& collider = ColliderOf(*crossing.fixture);
        if (!passes(collider) || std::ranges::find(met, &collider) != met.end())
            continue;
        met.push_back(&collider);
        // The fraction becomes a distance: a crossing at 0.25 of a ray of length 8 is 2 away.
        hits.push_back({collider.component, crossing.point, crossing.normal, crossing.fraction * length});
    }
    return hits;
}

}
