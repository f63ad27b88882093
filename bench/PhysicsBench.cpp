/*
 * Times the physics system's fixed step over things scattered at random in a disc of radius 35.
 * The walkers are moved inside the timed loop, so their MovePosition calls count too.
 */
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody2D.h"
#include "support/HeadlessGame.h"

#include <benchmark/benchmark.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// One fixed step of 100 walkers that circle among 400 solid props and 100 areas.
void PhysicsStep(benchmark::State& state) {
    HeadlessGame game;
    const auto scatter = [] {
        const Ref<SceneObject> object = CreateObject("Thing");
        object->SetPosition(Random::InsideUnitCircle() * 35.f);
        return object;
    };
    // Indices 0 to 99 become the trigger areas, 100 to 499 the solid props.
    for (int i = 0; i < 500; ++i)
        scatter()->AddComponent<BoxCollider2D>()->SetTrigger(i < 100);
    std::vector<Ref<RigidBody2D>> walkers;
    for (int i = 0; i < 100; ++i)
        walkers.push_back(scatter()->AddComponent<CircleCollider2D>()->Owner().AddComponent<RigidBody2D>());

    float heading = 0;
    for (auto _ : state) {
        // Turning one degree per 0.1 step closes a circle about 36 around, so an unhindered walker
        // stays within about 12 of its start.
        heading = Repeat(heading + 1, 360);
        for (const Ref<RigidBody2D>& walker : walkers)
            walker->MovePosition(walker->Position() + DirectionOf(heading) * 0.1f);
        GetSystem<PhysicsSystem>().OnFixedStep();
    }
}

BENCHMARK(PhysicsStep)->Unit(benchmark::kMicrosecond);

}
}
