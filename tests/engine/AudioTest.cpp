/*
 * Plays sounds into a file and measures the samples written there. SDL's disk driver takes the
 * place of a sound card: OpenDevice selects it, Listen waits until the file has grown enough, and
 * Captured reads it back. Energy and Amplitude then reduce the samples to numbers that can be
 * compared with the volume asked for. The last tests need no capture: they run sources without a
 * device, or mix a Voice directly.
 */
#include "engine/audio/AudioFeed.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Voice.h"
#include "engine/audio/VorbisReader.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <complex>
#include <numbers>
#include <thread>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using Samples = std::vector<StereoSample>;

constexpr const char* chime = "Resources/Audio/SFX/sfx-ui-buttonconf.ogg";
constexpr const char* tune = "Resources/Audio/Music/music-title.ogg";
constexpr double turn = 2 * std::numbers::pi;

Ref<AudioSource> Play(std::string_view path, float volume = 1) {
    const Ref<AudioSource> source = CreateObject("Sound")->AddComponent<AudioSource>();
    source->clip = Content::Load<AudioClip>(path);
    source->SetVolume(volume);
    source->Play();
    return source;
}

// The left side alone is summed. As squares are added, halving the volume divides the energy by
// four.
double Energy(const Samples& samples) {
    double sum = 0;
    for (const StereoSample& sample : samples)
        sum += sample.left * sample.left;
    return sum;
}

/// One second of a tone, on one side only.
std::vector<float> Tone(double hertz, double amplitude, int rate, std::size_t side) {
    // Left and right values alternate, so index / 2 is the position in time: on side 1, index 3
    // belongs to sample 1. The other side stays zero.
    std::vector<float> values(static_cast<std::size_t>(rate) * 2);
    for (std::size_t index = side; index < values.size(); index += 2)
        values[index] = static_cast<float>(amplitude * std::sin(turn * hertz * static_cast<double>(index / 2) / rate));
    return values;
}

/// The amplitude of a tone that lasts one second somewhere in the capture.
double Amplitude(const Samples& samples, double hertz, float StereoSample::*side) {
    // Multiplies the signal by a wave turning at the same frequency, so that this tone adds up
    // while others cancel out. The absolute value drops the phase, so it does not matter where in
    // the capture the tone begins.
    std::complex<double> sum;
    double phase = 0;
    for (const StereoSample& sample : samples)
        sum += std::polar(1.0, phase += turn * hertz / Mixer::sampleRate) * static_cast<double>(sample.*side);
    // A tone of amplitude 0.3 lasting one second sums to 0.3 x sampleRate / 2; this undoes that
    // factor.
    return 2 * std::abs(sum) / Mixer::sampleRate;
}

/// A game whose sound device is a file.
class AudioCapture : public testing::Test {
protected:
    AudioCapture() {
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
    }
    // The environment belongs to the whole process, so a driver left set would reach later tests.
    ~AudioCapture() override { unsetenv("SDL_AUDIODRIVER"); }

    void OpenDevice(const char* driver = "disk") {
        // Must be set before the device opens, since SDL picks its driver from this variable.
        setenv("SDL_AUDIODRIVER", driver, 1);
        GetSystem<AudioSystem>().OpenDevice();
    }

    /// Lets the device take at least this much more sound.
    void Listen(double seconds) {
        const auto bytes = static_cast<std::uintmax_t>(seconds * Mixer::sampleRate) * sizeof(StereoSample);
        const auto wanted = std::filesystem::file_size(file) + bytes;
        // A device that takes no sound ends in a failure after 30 seconds instead of an endless
        // wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::filesystem::file_size(file) < wanted) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The loop waits in real time without running the game; these frames let it catch up, for
        // example with a source that has ended.
        game.Step(2);
    }

    Samples Captured() const {
        // The integer division leaves out a sample that is only partly written.
        Samples samples(std::filesystem::file_size(file) / sizeof(StereoSample));
        std::ifstream(file, std::ios::binary)
            .read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * std::streamsize{sizeof(StereoSample)});
        return samples;
    }

    // Members are built in this order and destroyed in reverse: the file needs the folder's path,
    // and the folder outlives the game.
    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "capture.raw";
    HeadlessGame game;
};

TEST_F(AudioCapture, MixesSoundsOfDifferentRatesEachAtItsVolumeAndOnItsSide) {
    OpenDevice();
    AudioFeed low(16000), high(48000), right(Mixer::sampleRate);
    high.SetVolume(0.5f);
    low.Push(Tone(440, 0.3, 16000, 0));
    high.Push(Tone(1000, 0.4, 48000, 0));
    right.Push(Tone(700, 0.25, Mixer::sampleRate, 1));
    // Longer than the tones of one second, so that each is captured whole.
    Listen(1.3);

    const Samples heard = Captured();
    EXPECT_NEAR(Amplitude(heard, 440, &StereoSample::left), 0.3, 0.01);
    // 0.4 at the feed's volume of 0.5.
    EXPECT_NEAR(Amplitude(heard, 1000, &StereoSample::left), 0.2, 0.01);
    EXPECT_NEAR(Amplitude(heard, 700, &StereoSample::left), 0, 0.01);
    EXPECT_NEAR(Amplitude(heard, 700, &StereoSample::right), 0.25, 0.01);
}

TEST_F(AudioCapture, AClipIsHeardWholeAtItsVolumeEvenWhenUnloadedMeanwhile) {
    OpenDevice();
    const Ref<AudioSource> source = Play(chime, 0.5f);
    EXPECT_TRUE(source->clip->IsDataLoaded());
    source->clip->UnloadData();
    Listen(source->clip->Length() + 0.3);

    EXPECT_FALSE(source->IsPlaying());
    const double original = Energy(VorbisReader::Open(DefaultContentFolder() / chime)->ReadAll().samples);
    // Half the volume gives 0.5 x 0.5 of the energy. A clip cut short by the unloading would fall
    // below that.
    EXPECT_NEAR(Energy(Captured()) / original, 0.25, 0.005);
}

TEST_F(AudioCapture, ManyStreamsAtOnceNeverClipAndFallSilentWithTheirObjects) {
    OpenDevice();
    std::vector<Ref<AudioSource>> sources;
    for (int count = 0; count < 40; ++count)
        sources.push_back(Play(tune));
    Listen(0.5);
    EXPECT_FALSE(sources[0]->clip->IsDataLoaded());
    EXPECT_GT(sources[0]->Position(), 0.3f);
    for (const Ref<AudioSource>& source : sources)
        DestroyNow(Ref(source->Owner()));
    Listen(0.3);

    const Samples heard = Captured();
    // The projection finds the sample farthest from zero but returns it with its sign, hence the
    // outer abs.
    const float peak =
        std::abs(std::ranges::max(heard, {}, [](StereoSample sample) { return std::abs(sample.left); }).left);
    // Above 0.9 shows that the forty copies really pushed the mix towards its limit, below 1 that
    // it did not reach full scale.
    EXPECT_GT(peak, 0.9f);
    EXPECT_LT(peak, 1.0f);
    EXPECT_EQ(Energy({heard.end() - 2000, heard.end()}), 0);
}

TEST_F(AudioCapture, WithoutADeviceSoundsPauseLoopAndEndOnTheUnscaledClock) {
    OpenDevice("missing");
    ASSERT_FALSE(GetSystem<AudioSystem>().HasDevice());
    // Game time stands still from here on, so any progress below comes from the unscaled clock.
    Time::SetScale(0);
    const Ref<AudioSource> once = Play(chime);
    const Ref<AudioSource> looping = Play(chime);
    looping->SetLoop(true);
    const float length = once->clip->Length();

    game.Run(0.2f);
    once->Pause();
    game.Run(5);
    EXPECT_NEAR(once->Position(), 0.2f, 0.001f);
    once->Resume();
    // The pause did not count, so this stops 0.05 short of the end: 0.2 + length - 0.25. The next
    // 0.1 runs past it.
    game.Run(length - 0.25f);
    EXPECT_TRUE(once->IsPlaying());
    game.Run(0.1f);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_EQ(once->Position(), 0);
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_LT(looping->Position(), length);
}

TEST(Audio, AStreamedLoopRepeatsSampleForSample) {
    const auto path = DefaultContentFolder() / chime;
    const std::size_t round = VorbisReader::Open(path)->ReadAll().samples.size();
    Voice voice(VorbisReader::Open(path));
    voice.loop = true;
    Samples heard(round * 3);
    voice.MixInto(heard, Mixer::sampleRate);

    EXPECT_GT(Energy(heard), 0);
    // Compares the second round with the third, as both begin where the loop has just wrapped
    // around.
    EXPECT_TRUE(std::ranges::equal(std::span(heard).subspan(round, round), std::span(heard).last(round), {},
                                   &StereoSample::left, &StereoSample::left));
    EXPECT_FALSE(voice.IsFinished());
}

TEST(Audio, ABrokenFileIsReportedOnceAndPlaysNothing) {
    HeadlessGame game({.files = {{"broken.ogg", "not a sound"}}});
    EXPECT_FALSE(Play("broken.ogg")->IsPlaying());
    EXPECT_FALSE(Play("broken.ogg")->IsPlaying());
    EXPECT_EQ(game.TakeErrors("broken.ogg"), 1);
}

}
}
