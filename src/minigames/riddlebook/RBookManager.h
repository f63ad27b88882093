#pragma once

#include "minigames/framework/MinigameDirector.h"
#include "minigames/riddlebook/RBookConfig.h"

namespace Brindlecove {

class MinigameEndingController;
class RBookHologramPointsPlacer;
class RBookPlayerContoller;

/// The flow of the riddle book. The player turns a sphere under a fixed avatar to bring every goal onto it; touching an
/// obstacle starts the round afresh.
class RBookManager : public MinigameDirector<RBookManager, RBookConfig> {
public:
    void Describe(Engine::Fields& fields) override;

    /// Resumes play at once, unless it is running.
    void StartGameOnClick();
    /// Turns the sphere back, has everything placed anew and resumes play.
    Engine::Routine ResetGame();
    bool CanInteract() const { return hasStarted && !gameEnded; }

    Engine::Ref<MinigameEndingController> minigameEnd;
    Engine::Ref<RBookHologramPointsPlacer> pointsPlacer;
    Engine::Ref<RBookPlayerContoller> playerController;
    /// Stands in for the hologram until the game begins.
    Engine::Ref<Engine::SceneObject> blankSphere;
    /// The prompt that shows between a reset and the restart.
    Engine::Ref<Engine::SceneObject> startTrigger;
    /// Since the last reset.
    int totalConquestGoals = 0;
    bool hasStarted = true;
    /// Won, or being reset.
    bool gameEnded = false;
    /// Until the player's first input, obstacles stand still and do no harm.
    bool playerInvencible = false;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnBegin() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    Engine::Routine BeginAfterPause();
    Engine::Routine EndAfterPause();
};

}
