/*
 * Times OnAnimate alone over 10 or 100 rigs that play the same clip; spawning them and the first
 * whole step happen before the clock starts.
 */
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "support/HeadlessGame.h"

#include <benchmark/benchmark.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// One frame's animation of so many walking crabs.
void Animate(benchmark::State& state) {
    HeadlessGame game;
    for (int index = 0; index < state.range(); ++index)
        game.Spawn("Downloadable/rig/BiterRig")->GetComponentInChildren<Animator>()->Play("idle_moving");
    game.Step();
    // No Step runs in here, so the other systems stay out of the figure.
    for ([[maybe_unused]] auto iteration : state)
        GetSystem<AnimationSystem>().OnAnimate();
}
BENCHMARK(Animate)->Name("Animate/enemies")->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}
}
