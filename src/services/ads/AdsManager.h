#pragma once

#include "foundation/managers/Manager.h"
#include "services/ReplyField.h"

#include <optional>
#include <vector>

namespace Brindlecove::Engine {
class VideoPlayer;
}

namespace Brindlecove::Services {
class SaveLoadService;
}

namespace Brindlecove {

/// Shows the house's own video ads, on phones only. It keeps one entry of a playlist prepared, shows it on request, and
/// then prepares the next.
class AdsManager : public Manager<AdsManager> {
public:
    /// One encoding of a video, as far as the game reads it. A source without both is passed over.
    struct Source {
        void Describe(Engine::Fields& fields);

        ReplyField<std::string> file;
        /// Such as "720p".
        ReplyField<std::string> label;
    };

    struct PlaylistItem {
        void Describe(Engine::Fields& fields);
        /// The sources that are records at all; any other value in the list, or in place of the list, is passed over.
        std::vector<Source> ReadableSources() const;

        ReplyField<std::vector<ReplyField<Source>>> sources;
    };

    /// The feed's reply. An entry that is no record at all holds nothing, and keeps the place of those after it.
    struct JWPlayerResponse {
        void Describe(Engine::Fields& fields);

        ReplyField<std::vector<ReplyField<PlaylistItem>>> playlist;
    };

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// `AdClosedEvent` follows in every case: at once when no ad is shown.
    void ShowAd();
    void OnAdClosed();
    /// Fetches the playlist and prepares that entry, or the first one when there is no such entry.
    Engine::Routine LoadAd(int index);
    /// The first file with the highest label of the form "720p". Only http and https addresses count.
    static std::optional<std::string> GetHighestResFile(const std::vector<Source>& sources);

    bool CanShowAds() const { return PlatformAllowsAds && !AdsBlocked; }
    /// The address of the prepared video; empty when there is none.
    const std::string& CurrentAd() const { return _currentAd; }
    int CurrentPlaylistIndex();
    /// BRINDLECOVE_ADS_URL, or else the authored address.
    std::string SourcesURL() const;
    Engine::Ref<Services::SaveLoadService> SaveService() const { return _saveService; }
    Engine::Ref<Engine::VideoPlayer> Video() const { return _video; }

    bool PlatformAllowsAds = false;
    bool AdsBlocked = false;
    Engine::Event<> AdClosedEvent;

protected:
    Engine::Routine Initialize() override;

private:
    void PrepareEntry(const std::string& reply, int index);
    void SetCurrentAd(const std::string& address);
    void SetCurrentPlaylistIndex(int index);

    std::string _currentAd;
    std::optional<int> _currentPlaylistIndex;
    Engine::Ref<Services::SaveLoadService> _saveService;
    std::string _sourcesURL;
    Engine::Ref<Engine::VideoPlayer> _video;
};

}
