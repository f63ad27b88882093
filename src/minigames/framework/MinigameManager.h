#pragma once

#include "foundation/managers/Manager.h"

namespace Brindlecove::Engine {
class Template;
}

namespace Brindlecove {

class MinigameDef;

/// Carries the hand-over between the world and a minigame's scene.
class MinigameManager : public Manager<MinigameManager> {
public:
    /// Loads the minigame's scene, to be played with the configuration on that template.
    void Enter(const Engine::Ref<MinigameDef>& minigame, const Engine::Ref<Engine::Template>& config);

    Engine::Ref<MinigameDef> currentMinigame;
    /// None leaves the minigame to the configuration in its own scene.
    Engine::Ref<Engine::Template> currentConfig;
    /// Set by a minigame's ending; cleared on entry, and by the quest node that has waited for it.
    bool minigameCompleted = false;

protected:
    Engine::Routine Initialize() override;
};

}
