#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Event.h"
#include "foundation/audio/AudioChannelID.h"

namespace Brindlecove::Services {
class SaveLoadService;
}

namespace Brindlecove::Services::Audio {

/// One channel's volume, for the settings and the title screen. It is the `AudioManager`'s while there is one, and is
/// then stored with the next save; without a manager it is read from and written to the preferences directly.
class AudioChannel : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    AudioChannelID Channel() const { return channel; }
    float Volume() const;
    void SetVolume(float volume);

    Engine::Ref<SaveLoadService> SaveService;
    /// Raised once the new volume holds.
    Engine::Event<float> VolumeChangedEvent;

private:
    AudioChannelID channel = AudioChannelID::Master;
};

}
