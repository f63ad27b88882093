/*
 * Picks a player by the active scene's name and drives it until the minigame's ending begins.
 * IsMinigameRunning serves both parts: it keeps other scenes out of the lookup, and it ends the
 * loop in Win.
 */
#include "support/players/minigames/MinigamePlayer.h"

#include "engine/content/Scenes.h"
#include "foundation/scenes/SceneManager.h"
#include "minigames/framework/MinigameDirector.h"
#include "minigames/framework/MinigameEndingController.h"
#include "support/ScreenPoints.h"

namespace Brindlecove::Testing {

using namespace Engine;

std::unique_ptr<MinigamePlayer> MinigamePlayer::ForCurrentScene(const Seat& seat) {
    static const std::map<std::string, std::unique_ptr<MinigamePlayer> (*)(const Seat&)> playersByScene = {
        // In the order of the alphabet.
        {"Alchemy", PlayAlchemy},       {"Astrolabe", PlayAstrolabe},
        {"Hoverboard", PlayHoverboard}, {"LightTrapping", PlayLightTrapping},
        {"Medicine", PlayMedicine},     {"Puzzle", PlayPuzzle},
        {"PuzzleTiles", PlayPuzzle},    {"RiddleBook", PlayRiddleBook},
    };
    // The map's at() throws for a minigame scene that is not in the table, so a new scene needs an
    // entry there.
    return IsMinigameRunning() ? playersByScene.at(Scenes::ActiveName())(seat) : nullptr;
}

bool MinigamePlayer::IsMinigameRunning() {
    if (!Scenes::ActivePath().starts_with("Scenes/Minigames/") || SceneManager::Instance()->IsLoading())
        return false;
    return !FindComponent<MinigameEndingController>(Inactive::Include)->gameEnding;
}

void MinigamePlayer::Win() {
    constexpr float timeLimit = 600;
    const float deadline = Time::UnscaledNow() + timeLimit;
    while (IsMinigameRunning()) {
        if (Time::UnscaledNow() > deadline)
            throw std::runtime_error("the minigame in " + Scenes::ActivePath() + " was not won in time");
        MakeMove();
        // The step comes even after a move that did nothing, since a locked or busy game would
        // otherwise never change and the loop would spin.
        seat.game.Step();
    }
    LetGo();
}

void MinigamePlayer::Leave() {
    cursor.Click(ScreenPointOf(*FindComponent<MinigameDirectorBase>()->timelabBtn));
}

}
