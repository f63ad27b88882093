/*
 * Reads and writes one channel's volume through the audio manager if there is one, and otherwise
 * through the save service. The choice is made anew at each call, and no volume is kept here.
 */
#include "foundation/audio/AudioChannel.h"

#include "engine/Engine.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/saves/SaveLoadService.h"

namespace Brindlecove::Services::Audio {

using namespace Engine;

void AudioChannel::Describe(Fields& fields) {
    fields("Channel", channel);
    fields("SaveService", SaveService);
}

float AudioChannel::Volume() const {
    const Ref<AudioManager> manager = AudioManager::Instance();
    return manager ? manager->GetChannelVolume(channel) : SaveService->GetVolume(channel);
}

void AudioChannel::SetVolume(float volume) {
    if (const Ref<AudioManager> manager = AudioManager::Instance())
        manager->SetChannelVolume(channel, volume);
    else
        SaveService->SaveVolume(channel, volume);
    // Raised on either path, even if the volume is the same as before.
    VolumeChangedEvent.Raise(volume);
}

}
