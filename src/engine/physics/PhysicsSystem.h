#pragma once

#include "engine/core/System.h"
#include "engine/physics/Touches.h"

#include <memory>
#include <set>

namespace Brindlecove::Engine {

class PhysicsWorld;
class RenderSystem;
class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

/// Runs the physics of each fixed step: moves the bodies, then calls the hooks of areas, contacts and spheres, in that
/// order. The hooks run outside the simulation, so they may create, change and destroy anything.
class PhysicsSystem : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    /// Has the renderer draw each body between its last two steps.
    void InterpolateFor(RenderSystem& renderer);

    void OnFixedStep() override;

    PhysicsWorld& Simulation() { return *simulation; }
    void EndTouchesOf(const Collider2D& collider);
    void Add(SphereTrigger& sphere);
    void Remove(SphereTrigger& sphere);

private:
    using SpherePair = std::pair<Ref<SphereTrigger>, Ref<SphereTrigger>>;

    void UpdateSpheres();

    std::unique_ptr<PhysicsWorld> simulation;
    Touches areas{Touches::Kind::Area};
    Touches contacts{Touches::Kind::Contact};
    std::set<Ref<SphereTrigger>> spheres;
    std::set<SpherePair> overlappingSpheres;
};

}
