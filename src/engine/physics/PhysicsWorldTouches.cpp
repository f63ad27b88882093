/*
 * Finds which colliders overlap triggers and which objects are in solid contact. FindAreaOverlaps
 * refreshes the mirror and searches from each trigger, giving one touch per pair of colliders.
 * FindContacts does not refresh but reads the contacts that Box2D holds. It lets AddCellContacts
 * replace the points at tilemaps with points inside the touched cells, then merges the pairs of
 * colliders into one touch per pair of objects. Both rely on serials for an order that can be
 * repeated.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/SolidCells.h"

#include <algorithm>

namespace Brindlecove::Engine {
namespace {

/// A little more than the gap that Box2D leaves between shapes at rest.
constexpr float restingGap = 3 * b2_polygonRadius;

/// The normal of the nearest of these points, or else the way from the point to the visitor.
Vec2 NormalAt(Vec2 point, std::span<const ContactPoint> known, Vec2 visitorCenter) {
    // Normalizing a zero vector would give NaN, so a point right at the centre gets an upward
    // normal.
    if (known.empty())
        return point == visitorCenter ? Vec2(0, 1) : glm::normalize(visitorCenter - point);
    return std::ranges::min(known, {}, [point](const ContactPoint& other) { return glm::distance(other.point, point); })
        .normal;
}

}

Touch::Party PhysicsWorld::PartyOf(const Collider& collider) {
    return {collider.component, collider.body ? &collider.body->component->Owner() : nullptr};
}

std::vector<Touch> PhysicsWorld::FindAreaOverlaps() {
    Refresh();
    std::vector<Touch> touches;
    Colliders found;
    for (const auto& area : colliders) {
        if (!area->component->IsTrigger())
            continue;
        found.clear();
        CollectOverlaps(*area, found, area.get());
        SortAndDeduplicate(found);
        for (const Collider* visitor : found) {
            // Two triggers find each other, so the pair is reported from the lower serial alone.
            // With 3 and 7, the search from 3 adds the touch and the search from 7 skips it. A
            // solid visitor is never searched from and so is always new here.
            const bool foundAlready = visitor->component->IsTrigger() && visitor->serial < area->serial;
            if (foundAlready || !CanMeet(*area, *visitor))
                continue;
            touches.push_back({std::minmax(area->serial, visitor->serial), PartyOf(*area), PartyOf(*visitor)});
        }
    }
    return touches;
}

PhysicsWorld::PointsByPair PhysicsWorld::SolverContacts() {
    PointsByPair pairs;
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D keeps a contact as soon as the boxes of two fixtures overlap, well before the
        // shapes themselves touch.
        if (!contact->IsTouching())
            continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const Collider* from = &ColliderOf(*contact->GetFixtureA());
        const Collider* to = &ColliderOf(*contact->GetFixtureB());
        // The key puts a tilemap second, and otherwise the lower serial first, so that all
        // fixtures of two colliders share one entry. Box2D's normal points from A to B. When A
        // comes first in the key it is negated, to point towards the first as PointsByPair
        // demands.
        const bool swapped = to->tilemap || (!from->tilemap && from->serial < to->serial);
        auto& points = swapped ? pairs[{from, to}] : pairs[{to, from}];
        const Vec2 normal = FromBox2D(swapped ? -manifold.normal : manifold.normal);
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
            points.push_back({FromBox2D(manifold.points[i]), normal});
    }
    return pairs;
}

void PhysicsWorld::AddCellContacts(const Collider& tilemap, PointsByPair& pairs) const {
    if (tilemap.component->IsTrigger())
        return;
    for (const auto& visitor : colliders) {
        // Box2D makes no contact between two bodies that are not dynamic either, so both sources
        // of contacts agree.
        if (!IsDynamic(tilemap) && !IsDynamic(*visitor))
            continue;
        if (visitor->component->IsTrigger() || !CanMeet(tilemap, *visitor))
            continue;
        // The tilemap goes second, as in SolverContacts, or the lookup would miss the solver's
        // points.
        const Pair pair(visitor.get(), &tilemap);
        const auto resting = pairs.find(pair);
        auto points = PointsInCells(tilemap, *visitor,
                                    resting == pairs.end() ? std::span<const ContactPoint>() : resting->second);
        // Without any cell, the solver's points for the pair stay as they are.
        if (!points.empty())
            pairs[pair] = std::move(points);
    }
}

std::vector<Touch> PhysicsWorld::FindContacts() {
    PointsByPair pairs = SolverContacts();
    for (const Collider* tilemap : tilemaps)
        AddCellContacts(*tilemap, pairs);

    std::vector<Touch> touches;
    std::map<Touch::Key, size_t> indexOfObjects;
    for (const auto& [pair, points] : pairs) {
        const SceneObject& first = pair.first->component->Owner();
        const SceneObject& second = pair.second->component->Owner();
        const Touch::Key key = std::minmax({first.Serial(), second.Serial()});
        // The size is the index that a new touch is about to get. A known key keeps its old index,
        // so an object with two colliders on one floor gets one touch with the points of both. The
        // parties are those of the first pair.
        const auto [index, isNew] = indexOfObjects.try_emplace(key, touches.size());
        if (isNew)
            touches.push_back({key, PartyOf(*pair.first), PartyOf(*pair.second)});
        Touch& touch = touches[index->second];
        // A later pair may name the same two objects the other way round. Its normals are then
        // flipped, so that all normals of a touch point towards its first party.
        const float side = &touch.first.collider->Owner() == &first ? 1.0f : -1.0f;
        for (const ContactPoint& point : points)
            touch.points.push_back({point.point, point.normal * side});
    }
    return touches;
}

std::vector<ContactPoint> PhysicsWorld::PointsInCells(const Collider& tilemap, const Collider& visitor,
                                                      std::span<const ContactPoint> resting) {
    // A shape that rests against the outline touches the cells beside it; any other only those that it reaches into.
    const float margin = resting.empty() ? -restingGap : restingGap;
    const b2Transform& frame = visitor.simulated->GetTransform();
    std::vector<ContactPoint> points;
    for (const b2Fixture* fixture : visitor.fixtures) {
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, frame, 0);
        const Vec2 center = FromBox2D(box.GetCenter());
        for (const Rect& cell : SolidCellsUnder(*tilemap.tilemap, *fixture->GetShape(), frame, margin)) {
            // The centre is pulled into the cell and kept off its borders, so that the point
            // clearly belongs to this cell. For a cell from 2 to 3 and a centre at 5, it lands
            // just below 3.
            const Vec2 point = glm::clamp(center, cell.min + restingGap, cell.max - restingGap);
            points.push_back({point, NormalAt(point, resting, center)});
        }
    }
    return points;
}

}
