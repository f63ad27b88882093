/*
 * Mirrors the scene's rigid bodies and colliders in a Box2D world and copies the results back.
 * `Add` for a collider merely records it; `Refresh` later builds its fixtures, and rebuilds them
 * when versions or placement have changed. `Step` refreshes, applies changed layers, hands over
 * each body's settings, runs Box2D and writes position, rotation and velocity back to the scene. A
 * collider's fixtures sit on the body of the nearest object at or above its own, or on a static
 * Box2D body made for it alone.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/render/Tilemap.h"

#include <algorithm>

namespace Brindlecove::Engine {
namespace {

constexpr float gravity = -9.81f;
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

b2BodyType Box2DTypeOf(BodyType type) {
    if (type == BodyType::Dynamic)
        return b2_dynamicBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

// The definition's default type is static, which colliders without a rigid body keep. `BeginStep`
// sets the type of the others.
b2Body* CreateBody(b2World& world, Vec2 position) {
    b2BodyDef definition;
    definition.position = ToBox2D(position);
    return world.CreateBody(&definition);
}

/// Box2D derives the mass from the shapes whenever they change; this keeps their proportions and overrides the total.
void ImposeMass(b2Body& body, float mass) {
    if (body.GetType() != b2_dynamicBody || body.GetMass() == mass)
        return;
    b2MassData data;
    body.GetMassData(&data);
    // The inertia grows with the mass: mass 2 and inertia 6, brought to mass 5, give inertia 15.
    // Shapes without mass, such as areas, leave nothing to scale, and the test avoids dividing by
    // zero.
    data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
    data.mass = mass;
    body.SetMassData(&data);
}

}

PhysicsWorld::PhysicsWorld() : world({0, gravity}) {
    // A sleeping body would miss walls that appear or move around it.
    world.SetAllowSleeping(false);
    world.SetContactFilter(this);
}

void PhysicsWorld::Add(RigidBody2D& component) {
    SceneObject& object = component.Owner();
    // An object has one simulated body; a further component on it is ignored, and `Remove` then
    // finds nothing for it.
    if (bodiesByObject.contains(&object))
        return;
    const Vec2 position(object.Position());
    bodies.push_back(std::make_unique<Body>(Body{
        .component = &component,
        .simulated = CreateBody(world, position),
        .anchored = static_cast<bool>(object.GetComponent<TilemapCollider2D>()),
        .position = position,
        .transformVersion = object.TransformVersion(),
    }));
    bodiesByObject[&object] = bodies.back().get();
    // Colliders on or below the object must look for their body again, though neither their shape
    // nor their transform has changed.
    bodiesChanged = true;
}

void PhysicsWorld::Remove(const RigidBody2D& component) {
    const auto body = std::ranges::find(bodies, &component, &Body::component);
    if (body == bodies.end())
        return;
    // Must come before `DestroyBody`, which frees the fixtures too and would leave the colliders
    // with dangling pointers. Once detached, they find another body, or get one of their own, at
    // the next `Refresh`.
    for (const auto& collider : colliders) {
        if (collider->body == body->get())
            Detach(*collider);
    }
    world.DestroyBody((*body)->simulated);
    bodiesByObject.erase(&component.Owner());
    bodies.erase(body);
}

void PhysicsWorld::Add(Collider2D& component) {
    // Held by pointer so that its address stays the same as the list grows: the fixtures' user
    // data refers to it.
    colliders.push_back(std::make_unique<Collider>(Collider{
        .component = &component,
        .tilemap = dynamic_cast<TilemapCollider2D*>(&component),
        .serial = nextSerial++,
        .layer = component.Owner().Layer(),
        .layersMet = LayersMetBy(component.Owner().Layer()),
    }));
    if (colliders.back()->tilemap)
        tilemaps.push_back(colliders.back().get());
}

void PhysicsWorld::Remove(const Collider2D& component) {
    const auto collider = std::ranges::find(colliders, &component, &Collider::component);
    if (collider == colliders.end())
        return;
    Detach(**collider);
    std::erase(tilemaps, collider->get());
    colliders.erase(collider);
}

const PhysicsWorld::Collider& PhysicsWorld::ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<const Collider*>(fixture.GetUserData().pointer);
}

bool PhysicsWorld::IsDynamic(const Collider& collider) {
    return collider.body && collider.body->component->bodyType == BodyType::Dynamic;
}

bool PhysicsWorld::CanMeet(const Collider& a, const Collider& b) {
    // Colliders of one body or of one object never meet, whatever their layers.
    return a.simulated != b.simulated && &a.component->Owner() != &b.component->Owner() &&
           a.layersMet.Contains(b.layer);
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Areas get no Box2D contacts at all; the physics system asks for their overlaps separately.
    return !a->IsSensor() && !b->IsSensor() && CanMeet(ColliderOf(*a), ColliderOf(*b));
}

PhysicsWorld::Body* PhysicsWorld::BodyOf(const SceneObject& object) const {
    for (const SceneObject* holder = &object; holder; holder = holder->Parent().Get()) {
        if (const auto found = bodiesByObject.find(holder); found != bodiesByObject.end())
            return found->second;
    }
    return nullptr;
}

void PhysicsWorld::Refresh() {
    // Bodies go first, because a collider's placement is measured from where its body is now.
    for (const auto& body : bodies)
        Refresh(*body);
    for (const auto& collider : colliders)
        Refresh(*collider);
    bodiesChanged = false;
}

void PhysicsWorld::Refresh(Body& body) {
    const SceneObject& object = body.component->Owner();
    if (std::exchange(body.transformVersion, object.TransformVersion()) == object.TransformVersion())
        return;
    const Vec2 position(object.Position());
    // The step's own write to the object also changes its version, but not the position remembered
    // here, so it does not count as a move by the game. A rotation by the game does not turn the
    // simulated body either; the colliders take it up.
    if (position == body.position)
        return;
    body.simulated->SetTransform(ToBox2D(position), body.simulated->GetAngle());
    body.position = position;
    // A jump by the game is not movement of the last step.
    body.lastStep = Vec2(0);
}

void PhysicsWorld::Refresh(Collider& collider) {
    const SceneObject& object = collider.component->Owner();
    const Tilemap* tiles = collider.tilemap ? collider.tilemap->Tiles() : nullptr;
    // For a tilemap, painting counts as a change of shape, so its version is added in.
    const unsigned shapeVersion = collider.component->ShapeVersion() + (tiles ? tiles->Version() : 0);
    const unsigned transformVersion = object.TransformVersion();
    bool reshaped = shapeVersion != collider.shapeVersion;
    if (collider.simulated && !reshaped && !bodiesChanged && transformVersion == collider.transformVersion)
        return;
    collider.shapeVersion = shapeVersion;
    collider.transformVersion = transformVersion;

    const Placement inWorld = Placement::Of(object.LocalToWorld());
    Body* body = BodyOf(object);
    if (body != collider.body || !collider.simulated) {
        // The old fixtures belong to the old body, so they must go while `collider` still refers
        // to it.
        Detach(collider);
        collider.body = body;
        collider.simulated = body ? body->simulated : CreateBody(world, inWorld.origin);
        reshaped = true;
    } else if (!body && inWorld.origin != FromBox2D(collider.simulated->GetPosition())) {
        // Moving the collider's own body leaves the placement relative to it as it was, so a plain
        // shift needs no new fixtures.
        collider.simulated->SetTransform(ToBox2D(inWorld.origin), 0);
    }

    // Box2D knows neither scale nor mirroring, so these are built into the shapes, and with them the game's rotations.
    const Placement inBody = inWorld.RelativeTo(collider.simulated->GetTransform());
    // A collider 2 units to the right of its body gets a new transform version whenever the body
    // moves, yet stays 2 units to the right. The comparison allows for rounding, so it is not
    // rebuilt at every step.
    if (reshaped || !inBody.IsNear(collider.placement)) {
        collider.placement = inBody;
        BuildFixtures(collider);
    }
}

void PhysicsWorld::Detach(Collider& collider) {
    if (!collider.simulated)
        return;
    for (b2Fixture* fixture : collider.fixtures)
        collider.simulated->DestroyFixture(fixture);
    // Without a rigid body, the simulated body was made for this collider alone and goes with it.
    // A shared one is left to `Remove`.
    if (!collider.body)
        world.DestroyBody(collider.simulated);
    collider.fixtures.clear();
    collider.body = nullptr;
    collider.simulated = nullptr;
}

void PhysicsWorld::BuildFixtures(Collider& collider) {
    for (b2Fixture* fixture : collider.fixtures)
        collider.simulated->DestroyFixture(fixture);
    collider.fixtures.clear();

    ShapeList shapes(collider.placement);
    collider.component->AddShapes(shapes);
    b2FixtureDef definition;
    definition.isSensor = collider.component->IsTrigger();
    // Areas add no mass. Solids weigh in by their size, and `ImposeMass` then scales the total.
    definition.density = definition.isSensor ? 0 : 1;
    definition.friction = 0;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    for (const auto& shape : shapes.Shapes()) {
        definition.shape = shape.get();
        // Box2D copies the shape, so the list may go at the end of the method.
        collider.fixtures.push_back(collider.simulated->CreateFixture(&definition));
    }
}

void PhysicsWorld::Step(float seconds) {
    Refresh();
    for (const auto& collider : colliders) {
        const int layer = collider->component->Owner().Layer();
        if (std::exchange(collider->layer, layer) == layer)
            continue;
        collider->layersMet = LayersMetBy(layer);
        // Box2D keeps its earlier answers from `ShouldCollide` for existing contacts, so a new
        // layer takes effect on them only after refiltering.
        for (b2Fixture* fixture : collider->fixtures)
            fixture->Refilter();
    }
    for (const auto& body : bodies)
        BeginStep(*body, seconds);
    world.Step(seconds, velocityIterations, positionIterations);
    for (const auto& body : bodies)
        EndStep(*body);
}

void PhysicsWorld::BeginStep(Body& body, float seconds) {
    const RigidBody2D& component = *body.component;
    b2Body& simulated = *body.simulated;
    simulated.SetType(body.anchored ? b2_staticBody : Box2DTypeOf(component.bodyType));
    simulated.SetFixedRotation(component.freezeRotation);
    // Must follow the two calls above: when the type or the fixed rotation changes, Box2D works
    // out the mass from the shapes again.
    ImposeMass(simulated, component.EffectiveMass());

    const std::optional<Vec2> move = component.requestedMove;
    // A requested move becomes the speed that covers it in one step: 0.1 units in 0.02 seconds is
    // 5 units a second. Drag and gravity are off meanwhile, as they would alter the distance.
    simulated.SetLinearVelocity(ToBox2D(move ? *move / seconds : component.velocity));
    simulated.SetLinearDamping(move ? 0 : component.linearDrag);
    simulated.SetGravityScale(move ? 0 : component.gravityScale);
    body.angle = simulated.GetAngle();
}

void PhysicsWorld::EndStep(Body& body) {
    RigidBody2D& component = *body.component;
    SceneObject& object = component.Owner();
    const b2Body& simulated = *body.simulated;
    // The speed of a requested move was a means to an end and is not kept, so the body does not
    // drift on afterwards.
    component.velocity = component.requestedMove ? Vec2(0) : FromBox2D(simulated.GetLinearVelocity());
    component.requestedMove.reset();

    if (const float turn = simulated.GetAngle() - body.angle; turn != 0) {
        // Only the turn of this step is added, in front of the object's own rotation, so what the
        // game has set is kept.
        object.SetRotation(glm::angleAxis(turn, Vec3(0, 0, 1)) * object.Rotation());
    }
    const Vec2 position = FromBox2D(simulated.GetPosition());
    // Taken before `body.position` is overwritten below, as it is the difference between the two.
    body.lastStep = position - body.position;
    // Leaving a resting body's position unwritten saves a needless change to its object.
    if (position == body.position)
        return;
    // Physics has no depth, so the object keeps its own z.
    object.SetPosition(Vec3(position, object.Position().z));
    // Read back, since under a parent the object rounds it.
    body.position = Vec2(object.Position());
}

}
