/*
 * Holds the clips and plays the three effects through PlaySceneSound, all at one shared volume.
 */
#pragma once

#include "minigames/framework/SceneInstance.h"
#include "minigames/framework/SceneSound.h"

namespace Brindlecove::Engine {
class AudioClip;
}

namespace Brindlecove {

/// The sounds of light trapping.
class LTrappingAudio : public SceneInstance<LTrappingAudio> {
public:
    // Applies to the three effects alone; the music clip has no play method here, so changing this
    // leaves it untouched.
    static constexpr float volume = 0.5f;

    void Describe(Engine::Fields& fields) override;

    void PlayNoPowerLights() const { PlaySceneSound(noPowerLights, volume); }
    void PlayUseLight() const { PlaySceneSound(useLight, volume); }
    void PlaySaveAnimal() const { PlaySceneSound(saveAnimal, volume); }

    Engine::Ref<Engine::AudioClip> music;
    Engine::Ref<Engine::AudioClip> noPowerLights;
    Engine::Ref<Engine::AudioClip> useLight;
    Engine::Ref<Engine::AudioClip> saveAnimal;
};

}
