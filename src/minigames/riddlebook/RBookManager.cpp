/*
 * Runs the round through hasStarted and gameEnded, which CanInteract combines, and
 * playerInvencible, which holds obstacles off until the first input. OnBegin starts a timed wait
 * that leads to StartGameOnClick; OnFrame notices the win and hands over to EndAfterPause. A hit
 * leads from the avatar's collider to ResetGame, which ends in the same timed wait.
 */
#include "minigames/riddlebook/RBookManager.h"

#include "characters/CharacterInputManager.h"
#include "engine/Engine.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "minigames/framework/MinigameEndingController.h"
#include "minigames/riddlebook/RBookAudio.h"
#include "minigames/riddlebook/RBookHologramPointsPlacer.h"
#include "minigames/riddlebook/RBookPlayerContoller.h"

namespace Brindlecove {

using namespace Engine;

void RBookManager::Describe(Fields& fields) {
    MinigameDirector::Describe(fields);
    fields("minigameEnd", minigameEnd);
    fields("blankSphere", blankSphere);
    fields("startTrigger", startTrigger);
    fields("hasStarted", hasStarted);
    fields.Operation("StartGameOnClick", this, &RBookManager::StartGameOnClick);
}

// The configuration is chosen here because OnBegin and the routines it starts already read it.
void RBookManager::OnCreated() {
    MinigameDirector::OnCreated();
    ChooseConfig();
    playerInvencible = true;
    timelabBtn->SetActive(false);
}

void RBookManager::OnActivated() {
    InputService()->ExitMinigameEvent.Add(this, &RBookManager::Quit);
}

void RBookManager::OnDeactivated() {
    // At teardown the input manager may be gone already, and then there is nothing to unsubscribe
    // from.
    if (CharacterInputManager::Instance())
        InputService()->ExitMinigameEvent.RemoveAll(this);
}

void RBookManager::OnBegin() {
    constexpr float musicVolume = 0.5f;
    TakeControls(MinigameControls::Rotation);
    PlayMusic(RBookAudio::Instance()->music, musicVolume);
    blankSphere->SetLocalScale(Vec3(0));
    pointsPlacer = FindComponent<RBookHologramPointsPlacer>();
    playerController = FindComponent<RBookPlayerContoller>();
    totalConquestGoals = 0;
    StartRoutine(BeginAfterPause());
    ShowHubButtonInSandbox();
}

// Changing the flags makes CanInteract false, so the next frame returns early and the ending is
// started once per win.
void RBookManager::OnFrame() {
    if (!CanInteract() || totalConquestGoals < config->totalGoals)
        return;
    hasStarted = false;
    gameEnded = true;
    StartRoutine(EndAfterPause());
}

void RBookManager::StartGameOnClick() {
    if (CanInteract())
        return;
    playerInvencible = true;
    startTrigger->SetActive(false);
    hasStarted = true;
    gameEnded = false;
}

Routine RBookManager::BeginAfterPause() {
    // Once play has run, this wait is over for good: it must not revive a round that is won or lost a moment later.
    const float due = Time::Now() + config->timeToBegin;
    // With a wait of 3 seconds and a start by hand at 1, the wait ends at 1 and the call below
    // does nothing; a hit at 2 is then not undone at 3.
    co_await Until([this, due] { return CanInteract() || Time::Now() >= due; });
    StartGameOnClick();
}

Routine RBookManager::EndAfterPause() {
    co_await Seconds(config->timeToEnd);
    AudioManager::Instance()->Play(RBookAudio::Instance()->finish);
    minigameEnd->Endgame("good");
}

// Reset only starts a turn of one second, while the prompt appears after a quarter of one. Play
// can therefore resume before the new pins are placed.
Routine RBookManager::ResetGame() {
    constexpr float beforeTurningBack = 1;
    constexpr float beforePrompt = 0.25f;
    totalConquestGoals = 0;
    hasStarted = false;
    gameEnded = true;
    playerInvencible = true;
    co_await Seconds(beforeTurningBack);
    playerController->Reset();
    co_await Seconds(beforePrompt);
    startTrigger->SetActive(true);
    StartRoutine(BeginAfterPause());
}

}
