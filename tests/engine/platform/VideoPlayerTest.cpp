/*
 * Plays small test videos from local servers and checks the pictures, the sound, the timing and
 * the refusal of bad sources. Most tests set an address on the player and step the game in real
 * time until its display or its state changes, since loading goes on beside the game. One test
 * drives VideoStream directly to count the sound it hands out. The test video goes from red to
 * green within about one second.
 */
#include "engine/platform/VideoPlayer.h"

#include "engine/platform/VideoStream.h"
#include "engine/platform/WebClient.h"
#include "engine/ui/BitmapImage.h"
#include "support/HeadlessGame.h"
#include "support/ScopedVariable.h"
#include "support/TestServer.h"
#include "support/TestVideo.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};

class VideoPlayerTest : public testing::Test {
protected:
    // Steps the game before each look at the condition, because the player only moves on with the
    // game. False means that the wait ran out.
    bool StepUntil(const std::function<bool()>& condition) {
        return WaitInRealTime([&] {
            game.Step();
            return condition();
        });
    }

    bool Shows(Pixel color) const {
        // The bitmap is empty before the first picture and after a stop, so it is checked before a
        // pixel is read.
        const Bitmap& picture = player->display->GetBitmap();
        return !picture.IsEmpty() && picture.At(5, 5) == color;
    }

    TestServer server;
    HeadlessGame game{
        {.files = {
             {"Templates/Video.json",
              R"({"type": "Template", "components": {"RectTransform": {}, "BitmapImage": {}, "VideoPlayer": {"display": "."}}})"}}}};
    Ref<VideoPlayer> player = game.Spawn("Templates/Video")->GetComponent<VideoPlayer>();
};

TEST_F(VideoPlayerTest, ShowsMovingPicturesAtTheirPaceWhileTheGameIsPaused) {
    // Game time stands still from here on, so the video has to follow unscaled time, which is also
    // what the test measures.
    Time::SetScale(0);
    player->SetUrl(server.Redirect("/moved", server.Reply("/video", MakeTestVideo())));
    player->Prepare();
    // The second request is the one for the video behind the redirect. Preparing fetches it but
    // must not show a picture yet.
    ASSERT_TRUE(StepUntil([&] { return server.Requests().size() >= 2; }));
    EXPECT_TRUE(player->display->GetBitmap().IsEmpty());

    player->Play();
    ASSERT_TRUE(StepUntil([&] { return Shows(red); }));
    const float start = Time::UnscaledNow();
    ASSERT_TRUE(StepUntil([&] { return !player->IsPlaying(); }));
    EXPECT_GT(Time::UnscaledNow() - start, 0.95f);
    EXPECT_TRUE(Shows(green));

    player->loop = true;
    player->Play();
    // Red after green shows that the video has started over.
    for (const Pixel color : {red, green, red})
        ASSERT_TRUE(StepUntil([&] { return Shows(color); }));
    player->Stop();
    EXPECT_TRUE(player->display->GetBitmap().IsEmpty());
}

TEST_F(VideoPlayerTest, HandsOutTheWholeSoundInStepWithThePictures) {
    constexpr int sampleRate = 22050;
    VideoStream stream({server.Reply("/video", MakeTestVideo()), sampleRate, 5s});
    std::vector<float> sound;
    const auto secondsHeard = [&] {
        // The samples of all channels lie in one row, so the count is divided by the channels and
        // then by the rate.
        return static_cast<double>(sound.size()) / VideoDecoder::soundChannels / sampleRate;
    };
    ASSERT_TRUE(WaitInRealTime([&] {
        const VideoStream::Output output = stream.Advance(0.02);
        sound.insert(sound.end(), output.sound.begin(), output.sound.end());
        if (output.picture) {
            // The sound handed out runs about 0.1 s ahead of the picture shown, give or take 0.05
            // s.
            EXPECT_NEAR(secondsHeard(), output.picture->time + 0.1, 0.05);
        }
        return stream.HasEnded();
    }));
    ASSERT_NEAR(secondsHeard(), 1, 0.01);
    // Rules out a track of the right length that is silent.
    EXPECT_GT(std::ranges::max(sound), 0.3f);
}

// A video on this machine comes straight from it, whatever proxy the environment names.
TEST_F(VideoPlayerTest, AVideoOnTheLoopbackIsNeverFetchedThroughAProxy) {
    TestServer proxy;
    const ScopedVariable setting("http_proxy", proxy.Reply("/", "Intercepted"));
    // Exempts an unrelated host only, so the environment itself would send the loopback through
    // the proxy.
    const ScopedVariable others("no_proxy", "ads.example");
    const std::string address = server.Reply("/video", MakeTestVideo());
    // Everything after the last colon is the port and path, which gives the same video under the
    // name localhost.
    for (const std::string& loopback : {address, "http://localhost:" + address.substr(address.rfind(':') + 1)}) {
        player->SetUrl(loopback);
        player->Play();
        EXPECT_TRUE(StepUntil([&] { return Shows(red); })) << loopback;
        player->Stop();
    }
    EXPECT_TRUE(proxy.Requests().empty());
    EXPECT_EQ(game.CountLogged("Cannot play the video"), 0);
}

TEST_F(VideoPlayerTest, ABadSourceShowsNothingAndEndsWithAWarning) {
    const TemporaryFolder folder;
    // A playable video, so that the local paths below fail for where they lead and not for what
    // they hold.
    folder.Write("private.avi", MakeTestVideo());
    const std::string localFile = folder.Path() / "private.avi";
    TestServer impostor(TestServer::Security::Untrusted);
    // Keeps the silent server from holding up the test.
    GetSystem<WebClient>().timeout = 200ms;
    // The local file is tried by path, by file address, behind a redirect and through a playlist.
    // The others fail by certificate, connection, silence, status or content, the last being a
    // video cut off after 330 bytes.
    const std::string sources[] = {
        localFile,
        "file://" + localFile,
        server.Redirect("/local", "file://" + localFile),
        server.Reply("/list", "ffconcat version 1.0\nfile " + localFile + "\n"),
        impostor.Reply("/video", MakeTestVideo()),
        TestServer::RefusingAddress(),
        server.Ignore("/silent"),
        server.Reply("/error", "", 500),
        server.Reply("/broken", "This is no video."),
        server.Reply("/header-only", MakeTestVideo().substr(0, 330)),
    };
    int failures = 0;
    for (const std::string& source : sources) {
        player->SetUrl(source);
        player->Play();
        ASSERT_TRUE(StepUntil([&] { return !player->IsPlaying(); })) << source;
        // The log is not emptied between sources, so the count must rise by exactly one for each.
        EXPECT_EQ(game.CountLogged("Cannot play the video"), ++failures) << source;
        EXPECT_TRUE(player->display->GetBitmap().IsEmpty()) << source;
    }
}

}
}
