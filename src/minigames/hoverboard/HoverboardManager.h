#pragma once

#include "minigames/framework/MinigameDirector.h"
#include "minigames/hoverboard/HoverboardConfig.h"

namespace Brindlecove {

class MinigameEndingController;

/// Starts the hoverboard run after a moment, and ends it when the board has covered the distance. It cannot be lost.
class HoverboardManager : public MinigameDirector<HoverboardManager, HoverboardConfig> {
public:
    void Describe(Engine::Fields& fields) override;

    /// Starts the run without waiting any longer.
    void StartGameTouchMode();
    void FinishingGame();
    bool IsRunning() const { return hasStarted && !hasEnded; }

    Engine::Ref<MinigameEndingController> minigameEnd;
    /// The prompt that shows until the run starts.
    Engine::Ref<Engine::SceneObject> startTrigger;
    bool hasStarted = false;
    bool hasEnded = false;
    float amoutDistanceTravelled = 0;
    float totalDistanceToTravel = 100;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnBegin() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    Engine::Routine StartAfterPause();
};

}
