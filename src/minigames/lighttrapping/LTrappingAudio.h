#pragma once

#include "minigames/framework/SceneInstance.h"

namespace Brindlecove::Engine {
class AudioClip;
}

namespace Brindlecove {

/// The sounds of light trapping.
class LTrappingAudio : public SceneInstance<LTrappingAudio> {
public:
    static constexpr float volume = 0.5f;

    void Describe(Engine::Fields& fields) override;

    void PlayNoPowerLights() const { Play(noPowerLights); }
    void PlayUseLight() const { Play(useLight); }
    void PlaySaveAnimal() const { Play(saveAnimal); }

    Engine::Ref<Engine::AudioClip> music;
    Engine::Ref<Engine::AudioClip> noPowerLights;
    Engine::Ref<Engine::AudioClip> useLight;
    Engine::Ref<Engine::AudioClip> saveAnimal;

private:
    static void Play(const Engine::Ref<Engine::AudioClip>& clip);
};

}
