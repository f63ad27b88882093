#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/ShapeList.h"
#include "engine/physics/Touches.h"

#include <map>
#include <unordered_map>

namespace Brindlecove::Engine {

class RigidBody2D;
class TilemapCollider2D;

/// Keeps a Box2D world in step with the bodies and colliders that are switched on. Internal to the physics.
///
/// The components hold the truth and are compared with their mirror before each step and query. No game code runs
/// inside this class, so none can change the world in the middle of a Box2D call.
class PhysicsWorld : private b2ContactFilter {
public:
    PhysicsWorld();

    void Add(RigidBody2D& component);
    void Remove(const RigidBody2D& component);
    void Add(Collider2D& component);
    void Remove(const Collider2D& component);

    /// Moves the bodies, and their objects with them.
    void Step(float seconds);

    // PhysicsWorldDrawing.cpp
    Vec2 DrawingOffset(const SceneObject& object) const;
    void ShiftForDrawing();
    void ShiftBack();

    // PhysicsWorldQueries.cpp
    std::vector<Ref<Collider2D>> OverlapCircle(Vec2 center, float radius);
    std::vector<Ref<Collider2D>> OverlapCollider(const Collider2D& component);
    std::vector<Ref<Collider2D>> OverlapPoint(Vec2 point);
    std::vector<RayHit> Raycast(Vec2 from, Vec2 to, const RayFilter& filter);

    // PhysicsWorldTouches.cpp
    std::vector<Touch> FindAreaOverlaps();
    std::vector<Touch> FindContacts();

private:
    struct Body {
        RigidBody2D* component;
        b2Body* simulated;
        /// Whether it carries a tilemap, which the solver must not move.
        bool anchored;
        /// Where this class last saw or put the object. Any other position is a jump made by the game.
        Vec2 position;
        Vec2 lastStep{0};
        float angle = 0;
        unsigned transformVersion;
        std::optional<Vec3> unshiftedLocalPosition{};
    };

    struct Collider {
        Collider2D* component;
        TilemapCollider2D* tilemap;
        /// Rises in the order of switching on, and gives every list a repeatable order.
        unsigned serial;
        int layer;
        LayerMask layersMet;
        Body* body = nullptr;
        /// The body's, or a static one of the collider's own. Null until the collider has been mirrored.
        b2Body* simulated = nullptr;
        std::vector<b2Fixture*> fixtures{};
        Placement placement{};
        unsigned transformVersion = 0;
        unsigned shapeVersion = 0;
    };

    using Colliders = std::vector<const Collider*>;
    using Pair = std::pair<const Collider*, const Collider*>;

    struct BySerials {
        bool operator()(const Pair& a, const Pair& b) const {
            return std::pair(a.first->serial, a.second->serial) < std::pair(b.first->serial, b.second->serial);
        }
    };
    /// The points of each pair of colliders, with their normals towards the first. A tilemap comes second.
    using PointsByPair = std::map<Pair, std::vector<ContactPoint>, BySerials>;

    static const Collider& ColliderOf(b2Fixture& fixture);
    static bool IsDynamic(const Collider& collider);
    static bool CanMeet(const Collider& a, const Collider& b);
    static Touch::Party PartyOf(const Collider& collider);
    static void SortAndDeduplicate(Colliders& found);
    static std::vector<Ref<Collider2D>> ComponentsOf(Colliders found);

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    Body* BodyOf(const SceneObject& object) const;
    void Refresh();
    void Refresh(Body& body);
    void Refresh(Collider& collider);
    void Detach(Collider& collider);
    void BuildFixtures(Collider& collider);
    void BeginStep(Body& body, float seconds);
    void EndStep(Body& body);
    Vec2 DrawingOffset(const Body& body) const;

    /// With `meeting`, only the colliders that may meet it are tested, which spares the exact test of the rest.
    void CollectOverlaps(const b2Shape& shape, const b2Transform& frame, Colliders& found,
                         const Collider* meeting = nullptr) const;
    void CollectOverlaps(const Collider& collider, Colliders& found, const Collider* meeting = nullptr) const;
    Colliders CollidersAt(Vec2 point) const;
    PointsByPair SolverContacts();
    void AddCellContacts(const Collider& tilemap, PointsByPair& pairs) const;
    static std::vector<ContactPoint> PointsInCells(const Collider& tilemap, const Collider& visitor,
                                                   std::span<const ContactPoint> resting);

    b2World world;
    std::vector<std::unique_ptr<Body>> bodies;
    std::unordered_map<const SceneObject*, Body*> bodiesByObject;
    std::vector<std::unique_ptr<Collider>> colliders;
    Colliders tilemaps;
    unsigned nextSerial = 0;
    bool bodiesChanged = false;
};

}
