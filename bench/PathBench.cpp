#include "Allocations.h"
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
    const auto search = [&] { return pathfinder->FindPath({0.5f, 0.5f}, pathfinder->WorldPointFromNode(goal)); };

    search(); // The first search over a grid sizes the open list.
    const std::size_t before = AllocationCount();
    search();
    if (AllocationCount() - before != 1)
        state.SkipWithError("a search must allocate its result and nothing else");

    for (auto _ : state)
        benchmark::DoNotOptimize(search());
    state.SetItemsProcessed(state.iterations() * side * side);
}

BENCHMARK(Path)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

}
}
