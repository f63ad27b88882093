#pragma once

#include "minigames/astrolabe/AstrolabeConfig.h"
#include "minigames/framework/MinigameDirector.h"

#include <optional>

namespace Brindlecove {

class AstrolabeController;
class AstrolabeHelpSystem;
class MinigameEndingController;

/// Runs the astrolabe, a puzzle of turning: in each round the player turns the disk until every goal holds a star, and
/// then the pointer until its star meets its goal. The rounds themselves are the `AstrolabeController`'s.
class AstrolabeGameManager : public MinigameDirector<AstrolabeGameManager, AstrolabeConfig> {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void Initialize();
    /// Ends the game once all rounds are completed.
    void CheckFinalGame();

    Engine::Ref<AstrolabeController> controller;
    Engine::Ref<MinigameEndingController> endingController;
    Engine::Ref<AstrolabeHelpSystem> helpSystem;
    /// What the present drag turns, if anything.
    Engine::Ref<Engine::SceneObject> rotateObject;
    int amountRoundsCompleted = 0;
    bool canRotate = true;
    bool gameCompleted = false;
    /// The disk is solved, and it is the pointer's turn.
    bool pointerTime = false;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnBegin() override;

private:
    Engine::Routine FinishGame();

    std::optional<Engine::RoutineHandle> finalRoutine;
};

}
