#pragma once

#include "engine/audio/AudioSource.h"
#include "foundation/audio/AudioChannel.h"

namespace Brindlecove {

/// Keeps the title music in step with the Master and Music volumes, since the title screen has no `AudioManager`.
class TitleScreenMusic : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    const Engine::Ref<Engine::AudioSource>& AudioSource() const { return _audioSource; }
    const Engine::Ref<Services::Audio::AudioChannel>& MasterVolume() const { return _masterVolume; }
    const Engine::Ref<Services::Audio::AudioChannel>& MusicVolume() const { return _musicVolume; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnVolumeChanged();

    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Services::Audio::AudioChannel> _masterVolume;
    Engine::Ref<Services::Audio::AudioChannel> _musicVolume;
};

}
