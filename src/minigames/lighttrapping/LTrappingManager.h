#pragma once

#include "minigames/framework/MinigameDirector.h"
#include "minigames/lighttrapping/LTrappingConfig.h"

namespace Brindlecove::Engine {
class Light2D;
}

namespace Brindlecove {

class LTrappingMazeGenerator;
class LTrappingMazeGrid;
class MinigameEndingController;

/// Light trapping: animals are lost in a dark maze and run away from light, so the player herds them to the exit by
/// placing lights behind them. This holds what the scene's parts share. The game cannot be lost.
class LTrappingManager : public MinigameDirector<LTrappingManager, LTrappingConfig> {
public:
    void Describe(Engine::Fields& fields) override;

    int LightsBurning() const;
    bool HasLightLeft() const { return LightsBurning() < config->totalLights; }
    int AnimalsToSave() const;
    /// Only the first call counts.
    void EndGame();

    Engine::Ref<LTrappingMazeGrid> mazeGrid;
    Engine::Ref<LTrappingMazeGenerator> mazeGenerator;
    std::vector<Engine::Ref<Engine::SceneObject>> rooms;
    /// The spots that burn now.
    std::vector<Engine::Ref<Engine::SceneObject>> lightsInMiniGame;
    std::vector<Engine::Ref<Engine::SceneObject>> animalsInMiniGame;
    Engine::Ref<Engine::Light2D> sceneLight;
    Engine::Ref<MinigameEndingController> minigameEnd;
    int totalAnimalsSaved = 0;
    int amountSpotLightsCanBeUsed = 3;
    /// The maze is complete and the animals are in it.
    bool gameInitialized = false;
    /// Lights the whole scene.
    bool isDebug = false;

protected:
    void OnCreated() override;
    void OnBegin() override;
};

}
