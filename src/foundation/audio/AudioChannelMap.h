#pragma once

#include "engine/content/Asset.h"
#include "foundation/audio/AudioChannelID.h"

#include <map>
#include <vector>

namespace Brindlecove::Services::Audio {

/// Tells the channel of each clip. The tools in `tools/sound` fill its lists from the folders in which the clips lie.
class AudioChannelMap : public Engine::Asset {
public:
    /// A folder below the parent folder, and the channel of the clips in it.
    struct AudioFolder {
        void Describe(Engine::Fields& fields);
        const std::string& FolderName() const { return _folderName; }
        AudioChannelID Channel() const { return _audioChannel; }

    private:
        std::string _folderName;
        AudioChannelID _audioChannel = AudioChannelID::Master;
    };

    void Describe(Engine::Fields& fields) override;

    /// A clip that no list names gives an error and the default channel.
    AudioChannelID GetChannel(std::string_view audioClipName) const;

    /// In lower case.
    std::string AudioParentFolder() const;
    const std::vector<AudioFolder>& AudioFolders() const { return _audioFolders; }

    std::map<std::string, AudioChannelID, std::less<>> Channels;
    AudioChannelID DefaultChannel = AudioChannelID::Master;
    /// A name in two of these lists takes the channel of the first.
    std::vector<std::string> Music;
    std::vector<std::string> SFX;
    std::vector<std::string> Dialogue;
    std::vector<std::string> Master;

protected:
    void OnCreated() override;

private:
    std::string _audioParentFolderName;
    std::vector<AudioFolder> _audioFolders;
};

}
