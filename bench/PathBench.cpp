#include "characters/movement/AStarGrid.h"
#include "support/GridScene.h"
#include "support/HeadlessGame.h"

#include <benchmark/benchmark.h>

namespace Brindlecove::Testing {
namespace {

/// The worst search: the goal is solid, so every cell of an open grid is visited.
void Path(benchmark::State& state) {
    HeadlessGame game;
    const int side = static_cast<int>(state.range(0));
    const auto pathfinder = MakePathfinder(Engine::Vec2(side, side));
    Node& goal = *pathfinder->grid->NodeAt(side - 1, side - 1);
    goal.isSolid = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(pathfinder->FindPath({0.5f, 0.5f}, pathfinder->WorldPointFromNode(goal)));
    state.SetItemsProcessed(state.iterations() * side * side);
}

BENCHMARK(Path)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

}
}
