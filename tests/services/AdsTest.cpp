/*
 * Plays the game against a local server that hands out an ad feed and two videos, and follows an
 * ad from the feed to the closed page. The fixture publishes the feed address before the game
 * starts; the ads manager then loads the playlist, picks one entry and reports its address as
 * CurrentAd. A test that expects the page waits for that address first, because ShowAd without a
 * prepared ad just raises AdClosedEvent and lets the caller go on. Closing the page raises the
 * same event, which the fixture counts. The last test needs no game and checks the choice among
 * sources alone.
 */
#include "engine/platform/AddressOpener.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/platform/WebClient.h"
#include "engine/ui/BitmapImage.h"
#include "foundation/saves/SaveLoadService.h"
#include "foundation/scenes/SceneManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsPageController.h"
#include "support/ScopedVariable.h"
#include "support/ScreenPoints.h"
#include "support/StartedGame.h"
#include "support/TestServer.h"
#include "support/TestVideo.h"
#include "support/players/Customer.h"
#include "support/players/HubPlayer.h"
#include "support/players/QuestPlayer.h"
#include "ui/UIManager.h"

#include <gmock/gmock.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Each file becomes an entry of its own with a single 360p source, and no files give {"playlist":
// []}. The names go in unescaped, so they must not hold quotes or backslashes. The pubdate is
// larger than a 32-bit integer can hold, so a feed like this also shows that such a value does no
// harm.
std::string Playlist(const std::vector<std::string>& files) {
    std::string entries;
    for (const std::string& file : files) {
        entries += entries.empty() ? "" : ",";
        entries += R"({"pubdate": 5000000000, "extra": [], "sources": [{"label": "360p", "file": ")" + file + "\"}]}";
    }
    return R"({"playlist": [)" + entries + "]}";
}

// The order of the members matters: the server must exist before it can give out addresses, the
// feed needs both video addresses, and the game comes last so that it finds the feed set and is
// gone before the server is.
class Ads : public testing::Test {
protected:
    void Start(Platform platform = Platform::Android) {
        game.emplace(SaveSetup{}, GameSetup{.platform = platform});
        Listen();
    }
    // Only Start calls this. A test that fills game itself, to begin from an edited save, has to
    // call it too if it wants closed to count.
    void Listen() {
        Manager().AdClosedEvent.Add(&Manager(), [this] { ++closed; });
    }
    // Replies come from the server in real time, so the game is stepped between checks until the
    // condition holds, rather than run for a fixed stretch of game time.
    bool Await(const std::function<bool()>& done) {
        return WaitInRealTime([&] {
            game->Step();
            return done();
        });
    }
    // Compares addresses only, so it returns at once if the wanted file is already the current
    // one. It proves a change only where the ad before was a different one.
    bool AwaitAd(const std::string& file) {
        return Await([&] { return Manager().CurrentAd() == file; });
    }

    static AdsManager& Manager() { return *AdsManager::Instance(); }
    static bool IsShowing() { return UIManager::Instance()->AdsUI()->IsOpen(); }

    TestServer server;
    const std::string first = server.Reply("/first", MakeTestVideo());
    const std::string second = server.Reply("/second", MakeTestVideo());
    const ScopedVariable feed{"BRINDLECOVE_ADS_URL", server.Reply("/feed", Playlist({first, second}))};
    std::optional<StartedGame> game;
    int closed = 0;
};

TEST_F(Ads, PlayInTurnWithMovingPicturesAndEachDeviceGetsPastThem) {
    Start();
    // The last number is the saved playlist position. With two entries the third turn wraps round
    // from 1 to 0, and as neighbouring turns differ in file, AwaitAd cannot be satisfied by the ad
    // just shown.
    const std::tuple<Device, std::string, int> turns[] = {
        {Device::Touch, first, 0}, {Device::Keyboard, second, 1}, {Device::Gamepad, first, 0}};
    for (const auto& [device, file, position] : turns) {
        ASSERT_TRUE(AwaitAd(file));
        EXPECT_EQ(Manager().SaveService()->GetAdPlaylistIndex(), position);
        closed = 0;
        Manager().ShowAd();
        // The reference is taken before a frame has arrived and read again on each step; a width
        // above zero marks the first frame.
        const Bitmap& picture = FindOnScreen("Screen/Video")->GetComponent<BitmapImage>()->GetBitmap();
        ASSERT_TRUE(Await([&] { return picture.width > 0; }));
        // The corner pixel is more red than green at the start and more green than red at the end,
        // which a still picture could not satisfy.
        EXPECT_GT(picture.At(0, 0).r, picture.At(0, 0).g);
        ASSERT_TRUE(Await([] { return !Manager().Video()->IsPlaying(); }));
        EXPECT_LT(picture.At(0, 0).r, picture.At(0, 0).g);
        EXPECT_EQ(closed, 0) << "the end of the video does not close the page";

        EXPECT_TRUE(QuestPlayer(*game, device).PlayUntil([] { return !IsShowing(); }, 5));
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(Ads, TravelFromTheChartTableWaitsForTheAdAndHappensOnce) {
    game.emplace(SaveSetup{.edit = [](SerializablePlayerData& data) { data.questsCompleted = {"FirstLight"}; }},
                 GameSetup{.platform = Platform::Android});
    // The ad has to be ready before the journey is confirmed, or there would be no page to hold
    // the journey up.
    ASSERT_TRUE(AwaitAd(first));
    const Seat seat(*game, game->hands, Device::Touch);
    HubPlayer player(seat);
    player.Use("ChartTable");
    player.ConfirmLevel("Level 0");
    ASSERT_TRUE(IsShowing());
    EXPECT_FALSE(SceneManager::Instance()->IsLoading());

    ASSERT_TRUE(Await([] { return !Manager().Video()->IsPlaying(); }));
    ASSERT_TRUE(QuestPlayer(seat).PlayUntil([] { return SceneManager::Instance()->IsLoading(); }, 5));
    game->AwaitArrival();
    EXPECT_FALSE(UIManager::Instance()->IsMenuOpen());
    player.GoTo("Yard");

    // Raised by hand after the arrival, the event would start a second journey if the first had
    // left its listener behind.
    Manager().AdClosedEvent.Raise();
    EXPECT_FALSE(SceneManager::Instance()->IsLoading());
}

TEST_F(Ads, CancelLeadsFromTheGateToTheAdAndFromThereToTheJourney) {
    game.emplace(SaveSetup{.edit = [](SerializablePlayerData& data) { data.questsCompleted = {"FirstLight"}; }},
                 GameSetup{.platform = Platform::Android});
    ASSERT_TRUE(AwaitAd(first));
    const Seat seat(*game, game->hands, Device::Gamepad);
    HubPlayer player(seat);
    MenuPlayer menus(seat);
    player.Use("ChartTable");
    player.ConfirmLevel("Level 0");
    menus.Choose("Find out more");
    menus.Cancel("Gate/Panel/Close");
    // Closing the gate has to put the selection back on the ad page, since a gamepad has no
    // pointer to find a control with.
    EXPECT_EQ(SelectedName(), "Continue");
    menus.Cancel("Ad/Panel/Close");
    ASSERT_TRUE(SceneManager::Instance()->IsLoading());
    game->AwaitArrival();
    player.GoTo("Yard");
}

TEST_F(Ads, TheCallToActionOpensItsPageOnlyBehindTheGate) {
    const ScopedVariable page("BRINDLECOVE_ADS_CTA_URL", "https://127.0.0.1/more");
    Start();
    ASSERT_TRUE(AwaitAd(first));
    Manager().ShowAd();
    const Seat seat(*game, game->hands, Device::Touch);
    MenuPlayer menus(seat);
    // The gate is opened three times and passed none: a wrong digit ends the first visit, its
    // close button the second, and the third is left open for PassGate below. Each ending must
    // lead back to the ad, where the button is chosen again.
    for (const char* control : {"Find out more", "Digits/9", "Find out more", "Gate/Panel/Close", "Find out more"})
        menus.Choose(control);
    EXPECT_THAT(GetSystem<AddressOpener>().Opened(), IsEmpty());

    Customer(seat).PassGate();
    EXPECT_THAT(GetSystem<AddressOpener>().Opened(), ElementsAre("https://127.0.0.1/more"));
    // Opening the address leaves the ad page up, so the caller still waits until the player closes
    // it.
    EXPECT_EQ(closed, 0);
    menus.Choose("Ad/Panel/Close");
    EXPECT_EQ(closed, 1);
}

TEST_F(Ads, AStoredPositionOutsideThePlaylistMeansItsFirstEntry) {
    Start();
    // With two entries only 0 and 1 are valid: 1 is kept, while 5 lies past the end and -3 before
    // the start, so both become 0. The restart makes the game read the position from the save.
    for (const auto& [stored, file] : {std::pair{1, second}, {5, first}, {-3, first}}) {
        Manager().SaveService()->SetAdPlaylistIndex(stored);
        game->Restart();
        EXPECT_TRUE(AwaitAd(file)) << stored;
        EXPECT_EQ(Manager().CurrentPlaylistIndex(), stored == 1 ? 1 : 0);
    }
}

TEST_F(Ads, ADesktopFetchesNothingAndLetsTheCallerGoOn) {
    Start(Platform::Desktop);
    Manager().ShowAd();
    game->Run(1);
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(server.Requests(), IsEmpty());
    // Having no ad is the normal state on a desktop, so it must not be logged as a lack.
    EXPECT_EQ(game->CountLogged("no ad prepared"), 0);
}

TEST_F(Ads, ABadFeedShowsNothingAndIsTriedAgain) {
    Start();
    ASSERT_TRUE(AwaitAd(first));
    // The address that never answers would otherwise hold the test up for the full default
    // timeout.
    GetSystem<WebClient>().timeout = std::chrono::milliseconds(500);
    const char* const unreachable = "[AdManager]: error getting playlist \n";
    // The 500 reply carries a good playlist, so the status alone makes it fail. An empty body
    // counts as an empty playlist, whereas text that is not JSON counts as unreadable. A file
    // address is not accepted as a source.
    const std::pair<std::string, const char*> feeds[] = {
        {"", unreachable},
        {TestServer::RefusingAddress(), unreachable},
        {server.Ignore("/silent"), unreachable},
        {server.Reply("/500", Playlist({first}), 500), unreachable},
        {server.Reply("/html", "<html>"), "playlist cannot be read"},
        {server.Reply("/kinds", R"({"playlist": [{"sources": 7}, {"sources": [null]}]})"),
         "no valid source found for source at index 0"},
        {server.Reply("/entry", R"({"playlist": ["first"]})"), "no valid source found for source at index 0"},
        {server.Reply("/nothing", ""), "playlist is empty"},
        {server.Reply("/empty", Playlist({})), "playlist is empty"},
        {server.Reply("/local", Playlist({"file:///etc/passwd"})), "no valid source found for source at index 0"},
    };
    for (const auto& [address, line] : feeds) {
        SCOPED_TRACE(address);
        const ScopedVariable badFeed("BRINDLECOVE_ADS_URL", address);
        // Several feeds share a line, so what counts is the rise over the number before: one for
        // the load started here and a second for the load that ShowAd starts when it finds no ad.
        const int before = game->CountLogged(line);
        Manager().StartRoutine(Manager().LoadAd(0));
        ASSERT_TRUE(Await([&] { return game->CountLogged(line) == before + 1; }));
        closed = 0;
        Manager().ShowAd();
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(IsShowing());
        // Waiting for the second failure also makes sure that no load of this feed is still
        // running when the variable changes.
        ASSERT_TRUE(Await([&] { return game->CountLogged(line) == before + 2; }));
        game->TakeErrors(line);
    }
    // The bad address went out of scope with the loop, so this call finds no ad, loads the good
    // feed again and recovers.
    Manager().ShowAd();
    EXPECT_TRUE(AwaitAd(first));
}

TEST_F(Ads, AFeedIsReadForItsFilesAndLabelsAlone) {
    // The best source with both is the 1080p one; the fields that nothing reads may hold anything, and a source that
    // is no record at all is passed over.
    const std::string rich = R"({"feed_instance_id": 7, "playlist": [{"duration": 15.5, "title": null,
        "pubdate": "today", "sources": [null, "4k", {"file": null, "label": "2160p"},
        {"file": "http://127.0.0.1/4k", "label": 4},
        {"file": "SECOND", "label": "1080p", "framerate": 29.97, "height": null},
        {"file": "FIRST", "label": "720p", "width": "wide", "bitrate": -1e40}]}]})";
    // The server's addresses are known only at run time, hence the replaced words. The 720p source
    // holds the other video, so falling back to it would show.
    const ScopedVariable richFeed(
        "BRINDLECOVE_ADS_URL", server.Reply("/rich", ReplaceAll(ReplaceAll(rich, "SECOND", second), "FIRST", first)));
    Start();
    EXPECT_TRUE(AwaitAd(second));
}

TEST_F(Ads, EachEntryIsReadOnItsOwn) {
    // The entry to play is the third; the others, and the fields that nothing reads, hold what the parser refuses or
    // what is no source at all.
    const std::string feed = R"({"playlist": [{"sources": null}, 7, {"sources": "none", "title": "\ud800"},
        {"sources": 5}, {"sources": [{"file": "FIRST", "label": "720p", "bitrate": 1e999}]}, null],
        "feed_instance_id": 1e999, "\udc00": true, "meta": )" +
                             std::string(500, '[') + std::string(500, ']') + "}";
    Start();
    ASSERT_TRUE(AwaitAd(first));
    const ScopedVariable oddFeed("BRINDLECOVE_ADS_URL", server.Reply("/odd", ReplaceAll(feed, "FIRST", second)));
    // Positions count from zero: 0 to 3 hold nothing playable and 4 holds the source. The feed
    // variable was changed after the start, so the load has to read it afresh.
    Manager().StartRoutine(Manager().LoadAd(4));
    EXPECT_TRUE(AwaitAd(second));
    EXPECT_EQ(Manager().CurrentPlaylistIndex(), 4);
}

TEST_F(Ads, AVideoThatCannotBePlayedLeavesAPageThatCloses) {
    // The playlist still lists both addresses; only what they answer changes, one with bytes that
    // are no video and one with a redirect to a local file.
    server.Reply("/first", "no video");
    server.Redirect("/second", "file:///etc/passwd");
    Start();
    for (const std::string& file : {first, second}) {
        ASSERT_TRUE(AwaitAd(file));
        Manager().ShowAd();
        ASSERT_TRUE(Await([] { return !Manager().Video()->IsPlaying(); }));
        EXPECT_EQ(Manager().Video()->display->GetBitmap().width, 0);
        EXPECT_TRUE(Customer({*game, game->hands, Device::Touch}).TurnDownOffer());
    }
    EXPECT_EQ(closed, 2);
}

TEST(AdSources, TheFirstOfTheHighestPlainLabelsWins) {
    // A label counts only as digits followed by a small p, with a value above zero that is not too
    // large. In the first row 1080p stands at 1 and 3, and 1 wins; in the second only 180p at 5
    // qualifies; in the third nothing does, written as -1.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"360p", "1080p", "720p", "1080p"}, 1},
        {{"99999999999p", "720p60", "720P", "-720p", " 720p", "180p"}, 5},
        {{"auto", "audio", "0p", "p", ""}, -1},
    };
    for (const auto& [labels, winner] : cases) {
        std::vector<AdsManager::Source> sources(labels.size());
        for (int index = 0; index < Count(labels); ++index) {
            sources[index].label = labels[index];
            // The index is part of the address, so two sources with the same label can be told
            // apart.
            sources[index].file = fmt::format("http://127.0.0.1/{}", index);
        }
        EXPECT_EQ(AdsManager::GetHighestResFile(sources).value_or("none"),
                  winner < 0 ? "none" : sources[winner].file.Or(""));
    }
}

}
}
