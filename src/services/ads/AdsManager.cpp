/*
 * Runs the cycle of a video ad: fetch the playlist, prepare one entry, show it, and load the next
 * once it is closed. `LoadAd` hands the reply to `PrepareEntry`, which sets the current address
 * and saves the playlist position; `ShowAd` plays what is prepared, and `OnAdClosed` starts the
 * next load. The video's address is the sign that an ad is ready, so it is cleared while a new one
 * loads.
 */
#include "services/ads/AdsManager.h"

#include "engine/Engine.h"
#include "engine/content/Records.h"
#include "engine/content/Validator.h"
#include "engine/platform/Environment.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/platform/WebAddress.h"
#include "engine/platform/WebClient.h"
#include "foundation/saves/SaveLoadService.h"
#include "services/ads/AdsPage.h"
#include "services/ads/AdsPageController.h"
#include "ui/UIManager.h"

namespace Brindlecove {

using namespace Engine;

void AdsManager::Describe(Fields& fields) {
    fields("_saveService", _saveService);
    fields("_sourcesURL", _sourcesURL);
    fields("_video", _video);
}

void AdsManager::Validate(Validator& validator) const {
    validator.Require(_saveService && _video, "it needs the save service and a video player");
    // An empty address passes, while any other must be a web address.
    validator.Require(_sourcesURL.empty() || IsWebAddress(_sourcesURL), "_sourcesURL is not an http or https address");
}

Routine AdsManager::Initialize() {
    PlatformAllowsAds = Host::IsPhone();
    if (PlatformAllowsAds) {
        _loadStep = "Loading ads";
        _fantasyStep = "Loading recommendations";
        // Started but not awaited, so the manager becomes ready without waiting for the network.
        StartRoutine(LoadAd(CurrentPlaylistIndex()));
    }
    co_await BecomeReady();
}

std::string AdsManager::SourcesURL() const {
    return EnvironmentOr("BRINDLECOVE_ADS_URL", _sourcesURL);
}

int AdsManager::CurrentPlaylistIndex() {
    // Read from the save service on first use and then kept. A negative stored index becomes 0.
    if (!_currentPlaylistIndex)
        _currentPlaylistIndex = std::max(_saveService->GetAdPlaylistIndex(), 0);
    return *_currentPlaylistIndex;
}

void AdsManager::SetCurrentPlaylistIndex(int index) {
    // Writes to the save service only when the index differs from the one held.
    if (std::exchange(_currentPlaylistIndex, index) != index)
        _saveService->SetAdPlaylistIndex(index);
}

void AdsManager::SetCurrentAd(const std::string& address) {
    // The same address again leaves the prepared video alone. An empty address clears the player's
    // address and prepares nothing.
    if (std::exchange(_currentAd, address) == address)
        return;
    _video->SetUrl(address);
    if (!address.empty())
        _video->Prepare();
}

Routine AdsManager::LoadAd(int index) {
    // Clearing first keeps `ShowAd` from playing the old ad during the fetch. It also makes the
    // same file count as a change, so a playlist with a single entry is prepared again.
    SetCurrentAd({});
    WebRequest request = GetSystem<WebClient>().Get(SourcesURL());
    while (!request.Poll())
        co_await NextFrame();
    if (request.Succeeded())
        PrepareEntry(request.Text(), index);
    else
        Log::Warning("[AdManager]: error getting playlist \n{}", request.Error());
}

void AdsManager::PrepareEntry(const std::string& reply, int index) {
    std::string fault;
    const std::optional<JWPlayerResponse> response = FromReplyText<JWPlayerResponse>(reply, fault);
    // An empty reply is not reported as unreadable; it goes on as an empty playlist and gets the
    // message below.
    if (!response && !reply.empty())
        return Log::Error("[AdManager]: playlist cannot be read: {}", fault);
    const std::vector<ReplyField<PlaylistItem>> playlist =
        response ? response->playlist.Or({}) : std::vector<ReplyField<PlaylistItem>>();
    if (playlist.empty())
        return Log::Error("[AdManager]: playlist is empty");

    // Each entry is read on its own: one that is no record at all offers no source, and costs the others nothing.
    const int position = index >= 0 && index < Count(playlist) ? index : 0;
    // `position` is within the list, as the empty case has returned. With three entries, index 3
    // falls back to 0, so the playlist starts over.
    const std::optional<std::string> file = GetHighestResFile(playlist[position].Or({}).ReadableSources());
    if (!file)
        return Log::Error("[AdManager]: no valid source found for source at index {}", index);
    SetCurrentAd(*file);
    // Saves the position used, not the index asked for: in that example 0, not 3.
    SetCurrentPlaylistIndex(position);
}

void AdsManager::ShowAd() {
    if (CanShowAds()) {
        if (!_video->Url().empty()) {
            const auto menu = UIManager::Instance()->AdsUI();
            // Removed before it is added, so that showing an ad twice without a close in between
            // leaves one subscription, and one closing is handled once.
            menu->MenuClosedEvent.Remove(this, &AdsManager::OnAdClosed);
            menu->MenuClosedEvent.Add(this, &AdsManager::OnAdClosed);
            menu->Open();
            // The player draws into the display of the menu's page, so the display is set before
            // playback starts.
            _video->display = menu->GetPage<UI::Menus::AdsPage>()->Display();
            _video->Play();
            return;
        }
        Log::Warning("[ads manager] no ad prepared. attempting ad load");
        // This load serves a later request. The current one falls through to `AdClosedEvent`, so a
        // caller waiting for it can go on at once.
        StartRoutine(LoadAd(CurrentPlaylistIndex()));
    }
    AdClosedEvent.Raise();
}

void AdsManager::OnAdClosed() {
    _video->Stop();
    AdClosedEvent.Raise();
    UIManager::Instance()->AdsUI()->MenuClosedEvent.Remove(this, &AdsManager::OnAdClosed);
    // May go one past the last entry; `PrepareEntry` turns that into the first.
    StartRoutine(LoadAd(CurrentPlaylistIndex() + 1));
}

}
