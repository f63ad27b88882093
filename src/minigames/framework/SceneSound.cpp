/*
 * Plays a scene's clip through the audio manager by name, skipping an empty reference.
 */
#include "minigames/framework/SceneSound.h"

#include "engine/audio/AudioClip.h"
#include "foundation/audio/AudioManager.h"

namespace Brindlecove {

void PlaySceneSound(const Engine::Ref<Engine::AudioClip>& clip, float volume) {
    if (clip)
        AudioManager::Instance()->Play(clip->Name(), volume);
}

}
