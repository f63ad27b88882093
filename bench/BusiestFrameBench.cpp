#include "engine/content/Template.h"
#include "foundation/scenes/SceneManager.h"
#include "minigames/framework/MinigameDef.h"
#include "minigames/framework/MinigameManager.h"
#include "minigames/lighttrapping/LTrappingManager.h"
#include "support/StartedGame.h"
#include "support/players/minigames/MinigamePlayer.h"

#include <benchmark/benchmark.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

void EnterTheMaze(StartedGame& game) {
    MinigameManager::Instance()->Enter(Content::Load<MinigameDef>("Assets/Minigames/LightTrapping"),
                                       Content::Load<Template>("Templates/Minigames/LightTrapping/QuestConfig"));
    const auto ready = [] {
        return MinigamePlayer::IsMinigameRunning() && LTrappingManager::Instance() &&
               LTrappingManager::Instance()->gameInitialized;
    };
    if (!game.RunUntil(ready))
        throw std::runtime_error("the maze was never ready");
}

/// A whole frame, without rasterising, of the heaviest moment of the campaign: animals running from the lights through
/// the dark maze, whose walls are carved by their contacts and cast shadows. A playthrough's frame times put it first.
void BusiestFrame(benchmark::State& state) {
    StartedGame game({.region = "Yard"});
    const Seat seat(game, game.hands, Device::Keyboard);
    EnterTheMaze(game);
    std::unique_ptr<MinigamePlayer> player = MinigamePlayer::ForCurrentScene(seat);
    for ([[maybe_unused]] auto iteration : state) {
        if (!MinigamePlayer::IsMinigameRunning()) {
            // All are rescued: play again, off the clock.
            state.PauseTiming();
            player->LetGo();
            if (!game.RunUntil([] { return !SceneManager::Instance()->IsLoading(); }))
                throw std::runtime_error("the way back from the maze never ended");
            EnterTheMaze(game);
            player = MinigamePlayer::ForCurrentScene(seat);
            state.ResumeTiming();
        }
        player->MakeMove();
        game.Step();
        state.SetIterationTime(game.LastFrameSeconds());
    }
}

BENCHMARK(BusiestFrame)->Name("Frame/busiest")->UseManualTime()->Unit(benchmark::kMicrosecond);

}
}
