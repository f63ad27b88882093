#pragma once

#include "engine/core/Component.h"

#include <optional>

namespace Brindlecove::Engine {
class Image;
class Sprite;
}

namespace Brindlecove {

/// Ends a minigame: a mask grows over the scene to show the result banner, and the player goes back to the world.
/// Whichever of the two ways out comes first is the one that counts.
class MinigameEndingController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// `result` is "great", "good" or "okay"; each completes the minigame.
    void Endgame(std::string_view result);
    /// Leaves a sandbox game without completing it.
    void ForceExitMinigame();
    void PlayEndParticles();

    Engine::Ref<Engine::Image> mask;
    Engine::Ref<Engine::Image> finalResult;
    std::vector<Engine::Ref<Engine::SceneObject>> finalParticle;
    Engine::Ref<Engine::Sprite> goodFinalResult;
    Engine::Ref<Engine::Sprite> greatFinalResult;
    bool gameEnding = false;

protected:
    void OnCreated() override;

private:
    void SwayBanner();
    void GrowMask();
    Engine::Routine ReturnToWorld(float delay);

    std::optional<Engine::RoutineHandle> returnRoutine;
};

}
