/*
 * Holds the state that the astrolabe's other classes share, and opens and closes the game. At the
 * start it takes the rotation controls, plays the music and resets the flags. The controller then
 * calls CheckFinalGame after each completed round, and the last one leads to the ending.
 */
#include "minigames/astrolabe/AstrolabeGameManager.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "minigames/astrolabe/AstrolabeAudio.h"
#include "minigames/astrolabe/AstrolabeController.h"
#include "minigames/astrolabe/AstrolabeHelpSystem.h"
#include "minigames/framework/MinigameEndingController.h"

namespace Brindlecove {

using namespace Engine;

void AstrolabeGameManager::Describe(Fields& fields) {
    MinigameDirector::Describe(fields);
    fields("controller", controller);
    fields("endingController", endingController);
    fields("helpSystem", helpSystem);
}

void AstrolabeGameManager::Validate(Validator& validator) const {
    validator.Require(config && controller && endingController && helpSystem && timelabBtn,
                      "config, controller, endingController, helpSystem and timelabBtn must be set");
}

void AstrolabeGameManager::OnActivated() {
    InputService()->ExitMinigameEvent.Add(this, &AstrolabeGameManager::Quit);
}

void AstrolabeGameManager::OnDeactivated() {
    InputService()->ExitMinigameEvent.RemoveAll(this);
}

void AstrolabeGameManager::OnBegin() {
    constexpr float musicVolume = 0.25f;
    TakeControls(MinigameControls::Rotation);
    PlayMusic(AstrolabeAudio::Instance()->musicMinigame, musicVolume);
    Initialize();
}

void AstrolabeGameManager::Initialize() {
    if (EntrantsConfig())
        ChooseConfig();
    else
        Log::Info("Overridando config");
    canRotate = true;
    gameCompleted = false;
    ShowHubButtonInSandbox();
}

void AstrolabeGameManager::CheckFinalGame() {
    // Called after the count has been raised, so with totalRounds at 5 the fifth completed round
    // gets past this line.
    if (amountRoundsCompleted < config->totalRounds)
        return;
    gameCompleted = true;
    // The handle is kept for good, so further calls cannot ask for a second ending.
    if (!finalRoutine)
        finalRoutine = StartRoutine(FinishGame());
}

Routine AstrolabeGameManager::FinishGame() {
    constexpr float delay = 0.5f;
    // Shorter than the controller's one second pause after the check, so the ending begins before
    // that routine goes on.
    co_await Seconds(delay);
    endingController->Endgame("great");
}

}
