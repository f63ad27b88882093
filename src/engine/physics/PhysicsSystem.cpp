/*
 * Advances the simulation at each fixed step and turns what it finds into hook calls. `Touches`
 * objects take the area overlaps and contacts, while sphere triggers, which register here and not
 * in the simulation, are compared pair by pair with the step before.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/CompositeCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/SphereTrigger.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/render/RenderSystem.h"

namespace Brindlecove::Engine {
namespace {

void TellSphereEntered(const Ref<SphereTrigger>& sphere, const Ref<SphereTrigger>& other) {
    if (!sphere)
        return;
    for (const Ref<Component>& listener : sphere->Owner().GetComponents<Component>()) {
        // Checked anew for each listener, because the hook before may have destroyed the other
        // sphere or this listener.
        if (other && listener && listener->IsActiveAndEnabled())
            Guarded(*listener, "OnSphereEntered", [&] { listener->OnSphereEntered(*other); });
    }
}

}

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider2D, CircleCollider2D, CompositeCollider2D, EdgeCollider2D, RigidBody2D, SphereTrigger,
              TilemapCollider2D>();
}

PhysicsSystem::PhysicsSystem() : simulation(std::make_unique<PhysicsWorld>()) {}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::InterpolateFor(RenderSystem& renderer) {
    // The two must stay paired: without the shift back, game code would see the drawn positions as
    // the real ones.
    renderer.beforeDraw.Add(this, [this] { simulation->ShiftForDrawing(); });
    renderer.afterDraw.Add(this, [this] { simulation->ShiftBack(); });
}

void PhysicsSystem::OnFixedStep() {
    simulation->Step(Time::FixedStep());
    // Found before any area hook runs, so that the contacts are those of the step and not of what
    // the hooks then change.
    std::vector<Touch> foundContacts = simulation->FindContacts();
    areas.Update(simulation->FindAreaOverlaps());
    contacts.Update(std::move(foundContacts));
    UpdateSpheres();
}

void PhysicsSystem::EndTouchesOf(const Collider2D& collider) {
    // When a whole scene goes, nobody has left anything, and half of what the hooks would use is gone.
    if (Runtime::Current().world.IsClearing())
        return;
    areas.EndAllOf(collider);
    contacts.EndAllOf(collider);
}

void PhysicsSystem::Add(SphereTrigger& sphere) {
    spheres.emplace(sphere);
}

void PhysicsSystem::Remove(SphereTrigger& sphere) {
    spheres.erase(Ref(sphere));
}

void PhysicsSystem::UpdateSpheres() {
    std::set<SpherePair> overlapping;
    for (auto first = spheres.begin(); first != spheres.end(); ++first) {
        const LayerMask met = LayersMetBy((*first)->Owner().Layer());
        // Starting behind `first` takes each pair once and no sphere with itself.
        for (auto second = std::next(first); second != spheres.end(); ++second) {
            if (met.Contains((*second)->Owner().Layer()) && (*first)->Overlaps(**second))
                overlapping.emplace(*first, *second);
        }
    }

    // Stored before the hooks run, and the loop walks the local set, which they cannot reach. A
    // pair that overlaps for three steps is told at the first; once parted, it is told again when
    // it next meets.
    const std::set<SpherePair> before = std::exchange(overlappingSpheres, overlapping);
    for (const SpherePair& pair : overlapping) {
        if (before.contains(pair))
            continue;
        TellSphereEntered(pair.first, pair.second);
        TellSphereEntered(pair.second, pair.first);
    }
}

}
