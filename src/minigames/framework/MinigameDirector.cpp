/*
 * Gives every minigame manager the same few services: the entrant's configuration, the action map,
 * the music and the early way out. Each method hands its work to a shared manager or to the
 * scene's ending controller, so the class keeps no state besides the hub button.
 */
#include "minigames/framework/MinigameDirector.h"

#include "characters/CharacterInputManager.h"
#include "engine/Engine.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "minigames/framework/MinigameEndingController.h"
#include "minigames/framework/MinigameManager.h"

namespace Brindlecove {

using namespace Engine;

Ref<Services::PlayerControlsInputService> MinigameDirectorBase::InputService() {
    return CharacterInputManager::FindInputService();
}

void MinigameDirectorBase::Describe(Fields& fields) {
    fields("timelabBtn", timelabBtn);
}

// MinigameManager::Enter stores this template before it loads the scene. An empty result makes
// ChooseConfig fall back on overrideConfig.
Ref<Template> MinigameDirectorBase::EntrantsConfig() {
    return MinigameManager::Instance()->currentConfig;
}

void MinigameDirectorBase::TakeControls(MinigameControls controls) {
    PlayerControls& maps = InputService()->Controls();
    InputService()->SetCurrentActionMap(controls == MinigameControls::Cursor ? maps.UICursor().Get()
                                                                             : maps.RotationMinigames().Get());
}

// Both overloads play under musicTag, the tag by which MinigameEndingController stops the music on
// the way back.
void MinigameDirectorBase::PlayMusic(const Ref<AudioClip>& clip, float volume) {
    AudioManager::Instance()->PlayLooping(clip, musicTag, volume);
}

void MinigameDirectorBase::PlayMusic(std::string_view clipName, float volume) {
    AudioManager::Instance()->PlayLooping(clipName, musicTag, volume);
}

// The scene must hold a MinigameEndingController.
void MinigameDirectorBase::ForceExit() {
    FindComponent<MinigameEndingController>()->ForceExitMinigame();
}

}
