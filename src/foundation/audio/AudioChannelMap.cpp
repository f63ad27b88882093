/*
 * Turns four lists of clip names into one lookup table from name to channel. OnCreated builds the
 * table and GetChannel only reads it, so a later change to a list has no effect until OnCreated
 * runs again.
 */
#include "foundation/audio/AudioChannelMap.h"

#include "engine/Engine.h"

namespace Brindlecove::Services::Audio {

using namespace Engine;

void AudioChannelMap::AudioFolder::Describe(Fields& fields) {
    fields("_folderName", _folderName);
    fields("_audioChannel", _audioChannel);
}

void AudioChannelMap::Describe(Fields& fields) {
    fields("_audioParentFolderName", _audioParentFolderName);
    fields("DefaultChannel", DefaultChannel);
    fields("_audioFolders", _audioFolders);
    fields("Music", Music, "sound");
    fields("SFX", SFX, "sound");
    fields("Dialogue", Dialogue, "sound");
    fields("Master", Master, "sound");
}

void AudioChannelMap::OnCreated() {
    const auto add = [this](const std::vector<std::string>& names, AudioChannelID channel) {
        // try_emplace leaves an existing entry alone, so the order of the calls below decides: a
        // name in both Music and Master stays with Music.
        for (const std::string& name : names)
            Channels.try_emplace(name, channel);
    };
    // Without this, names since taken off the lists would survive a second run.
    Channels.clear();
    add(Music, AudioChannelID::Music);
    add(SFX, AudioChannelID::SFX);
    add(Dialogue, AudioChannelID::Dialogue);
    add(Master, AudioChannelID::Master);
}

AudioChannelID AudioChannelMap::GetChannel(std::string_view audioClipName) const {
    if (const auto found = Channels.find(audioClipName); found != Channels.end())
        return found->second;
    Log::Error("audio clip {} not mapped, returning default channel {}", audioClipName, EnumName(DefaultChannel));
    return DefaultChannel;
}

std::string AudioChannelMap::AudioParentFolder() const {
    return ToLower(_audioParentFolderName);
}

}
