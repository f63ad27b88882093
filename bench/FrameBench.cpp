/*
 * Fills a fight up to 10 or 100 enemies, lets it run for five seconds, and then times whole game
 * steps.
 */
#include "combat/FightGame.h"
#include "foundation/definitions/CharacterDef.h"

#include <benchmark/benchmark.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// A whole frame, without rasterising, of a fight on the quay in which nobody falls.
void Frame(benchmark::State& state) {
    constexpr float settlingSeconds = 5;
    constexpr Rect ground{{26, 11}, {41, 20}};
    FightGame game(FightGame::Wave("Biter", 1));
    game.Player().invulnerable = true;
    // Counts the enemies present rather than the calls, so the opening wave is part of the target.
    while (Count(game.Enemies()) < state.range(0)) {
        // Counts of 1, 2 and 3 give Biter, Biter, Shooter.
        const std::string kind = Count(game.Enemies()) % 3 == 0 ? "Shooter" : "Biter";
        const Vec2 place{Random::Range(ground.min.x, ground.max.x), Random::Range(ground.min.y, ground.max.y)};
        EntityManager::Instance()->CreateEnemy(Content::Load<CharacterDef>("Resources/CharacterDefs/" + kind), place,
                                               false);
    }
    game.Run(settlingSeconds);
    for (auto _ : state)
        game.Step();
}

BENCHMARK(Frame)->Name("Frame/enemies")->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}
}
