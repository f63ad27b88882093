/*
 * Records what is to be played and then loads its scene.
 */
#include "minigames/framework/MinigameManager.h"

#include "engine/Engine.h"
#include "foundation/scenes/SceneManager.h"
#include "minigames/framework/MinigameDef.h"

namespace Brindlecove {

using namespace Engine;

Routine MinigameManager::Initialize() {
    _fantasyStep = "Loading minigames";
    co_await BecomeReady();
}

void MinigameManager::Enter(const Ref<MinigameDef>& minigame, const Ref<Template>& config) {
    currentMinigame = minigame;
    currentConfig = config;
    minigameCompleted = false;
    // Comes last, because the new scene's manager reads currentConfig to choose its configuration.
    SceneManager::Instance()->GoToScene(minigame->sceneName);
}

}
