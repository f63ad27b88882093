/*
 * Runs the game from the opening pause to the ending. Two flags carry its state: the board rides
 * while hasStarted is set and hasEnded is not, and writes its distance into
 * amoutDistanceTravelled. The manager compares that with the configured total in each frame and
 * closes the run when it is reached.
 */
#include "minigames/hoverboard/HoverboardManager.h"

#include "characters/CharacterInputManager.h"
#include "engine/Engine.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "minigames/framework/MinigameEndingController.h"
#include "minigames/hoverboard/HoverboardAudio.h"

namespace Brindlecove {

using namespace Engine;

void HoverboardManager::Describe(Fields& fields) {
    MinigameDirector::Describe(fields);
    fields("minigameEnd", minigameEnd);
    fields("startTrigger", startTrigger);
    fields.Operation("StartGameTouchMode", this, &HoverboardManager::StartGameTouchMode);
}

void HoverboardManager::OnCreated() {
    MinigameDirector::OnCreated();
    // The configuration has to be in place before play begins, since obstacles, help and
    // background read it in their OnBegin.
    ChooseConfig();
    timelabBtn->SetActive(false);
}

void HoverboardManager::OnActivated() {
    InputService()->ExitMinigameEvent.Add(this, &HoverboardManager::Quit);
}

void HoverboardManager::OnDeactivated() {
    if (CharacterInputManager::Instance())
        InputService()->ExitMinigameEvent.RemoveAll(this);
    // A run that is left early must not take its hum along into the world.
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->Stop(HoverboardAudio::runTag);
}

void HoverboardManager::OnBegin() {
    constexpr float musicVolume = 0.35f;
    TakeControls(MinigameControls::Rotation);
    PlayMusic(HoverboardAudio::Instance()->music, musicVolume);
    totalDistanceToTravel = config->distanceToTravel;
    StartRoutine(StartAfterPause());
    ShowHubButtonInSandbox();
}

void HoverboardManager::OnFrame() {
    // The distance stays above the total after the finish, so hasEnded is what keeps the ending
    // from starting again in the next frame.
    if (!hasEnded && amoutDistanceTravelled >= totalDistanceToTravel)
        FinishingGame();
}

Routine HoverboardManager::StartAfterPause() {
    constexpr float pause = 1.5f;
    co_await Seconds(pause);
    // StartGameTouchMode can also be called from outside during the pause. A second start would
    // clear hasEnded, so it is skipped.
    if (!hasStarted)
        StartGameTouchMode();
}

void HoverboardManager::StartGameTouchMode() {
    hasStarted = true;
    hasEnded = false;
    startTrigger->SetActive(false);
}

void HoverboardManager::FinishingGame() {
    AudioManager& audio = *AudioManager::Instance();
    audio.Stop(HoverboardAudio::runTag);
    audio.Stop(musicTag);
    audio.Play(HoverboardAudio::Instance()->finish);
    // The board restarts its hum whenever it is silent during a run, so stopping the sound lasts
    // only because the run ends here too.
    hasEnded = true;
    minigameEnd->Endgame("great");
}

}
