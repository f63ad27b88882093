/*
 * Plays the game's own clips through the AudioManager in a headless game and checks which tags
 * report an end, in which order and at what volume. The fixture spawns a manager, loads its clips
 * and records each OnAudioEnded tag, and tests move time on with Step and Run. Sounds, fades and
 * channel volumes all act on the same playing sources. The later tests build their own game to
 * cover start-up, the title music and the channel map.
 */
#include "foundation/audio/AudioManager.h"

#include "engine/input/Key.h"
#include "foundation/audio/AudioChannel.h"
#include "foundation/audio/AudioChannelMap.h"
#include "foundation/audio/AudioManagerTester.h"
#include "foundation/data/DataManager.h"
#include "foundation/saves/SaveLoadService.h"
#include "support/Hands.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using namespace Services::Audio;
using Tags = std::vector<std::string>;

// Built on the shipped template with only the preloading switched off, so the fixture can call
// PreloadAll itself and have the clips ready before the first frame.
constexpr const char* managerWithoutPreloading = R"({"type": "Template", "template": "Templates/Managers/AudioManager",
    "components": {"AudioManager": {"PreloadAllOnStart": false}}})";

// Loads the shared channel asset, so a volume set on it reaches the manager and its sounds.
Ref<AudioChannel> Channel(const std::string& name) {
    return Content::Load<AudioChannel>("Assets/Audio/" + name);
}

class AudioManagerTest : public testing::Test {
protected:
    AudioManagerTest() {
        game.Spawn("Manager");
        audio = AudioManager::Instance();
        audio->PreloadAll();
        audio->OnAudioEnded.Add(audio.Get(), [this](const std::string& tag) { ended.push_back(tag); });
    }

    // Declared before game and so destroyed after it, which keeps the list alive for as long as
    // the manager can report to it.
    Tags ended;
    HeadlessGame game{{.files = {{"Manager.json", managerWithoutPreloading}}}};
    Ref<AudioManager> audio;
};

TEST_F(AudioManagerTest, ASoundEndsOnceAndTakesItsObjectWithIt) {
    const Ref<ManagedAudio> sound = audio->Play("sfx-newobjective", "cue");
    EXPECT_EQ(sound->Owner().Name(), "Tag (cue)");
    // A looping sound never ends by itself, so its tag must stay out of the list below.
    audio->PlayLooping("sfx-liftboardengine", "engine");

    game.Run(audio->GetLength("cue") - 0.1f);
    EXPECT_NEAR(audio->GetCurrentTime("cue"), audio->GetLength("cue") - 0.1f, 0.02f);
    game.Run(0.2f);
    // A Ref turns false once its object is destroyed, and a tag that is no longer playing has
    // length 0.
    EXPECT_FALSE(sound);
    EXPECT_EQ(audio->GetLength("cue"), 0);
    game.Run(10);
    EXPECT_EQ(ended, Tags{"cue"});
}

TEST_F(AudioManagerTest, ASoundShorterThanAFrameStillEnds) {
    // Frames of 0.1 seconds are longer than the clip, so it starts and finishes between two
    // updates and must still be reported exactly once.
    Time::SetTargetFrameRate(10);
    ASSERT_LT(audio->Play("sfx_pop")->audioSrc->clip->Length(), 0.1f);
    game.Step(3);
    EXPECT_EQ(ended, Tags{""});
}

TEST_F(AudioManagerTest, AClipStartsOnceAFrameAndOnlyWhenLoaded) {
    EXPECT_TRUE(audio->Play("sfx_pop"));
    // The limit is per clip: another tag, looping or another volume doesn't get round it within
    // the same frame.
    EXPECT_FALSE(audio->PlayLooping("sfx_pop", "other", 0.5f));
    game.Step();
    EXPECT_TRUE(audio->Play("sfx_pop"));

    EXPECT_FALSE(audio->Play(""));
    EXPECT_FALSE(audio->Play(AudioManager::Clip()));
    // Names are matched by case. This is the one refusal here that logs the message counted below.
    EXPECT_FALSE(audio->Play("SFX_POP"));
    EXPECT_EQ(game.TakeErrors("Attempt to play SFX_POP failed"), 1);
}

TEST_F(AudioManagerTest, PausingTakesTheNewestOfATagAndStoppingTakesThemAll) {
    const Ref<ManagedAudio> older = audio->Play("music-hub", "a");
    const Ref<ManagedAudio> newer = audio->Play("sfx_pop", "a");
    audio->Play("music-caves", "b");
    audio->Play("music-boss", "c");
    game.Step();
    audio->Pause("a");
    game.Run(1);
    EXPECT_TRUE(older->audioSrc->IsPlaying());
    // The clip lasts less than a tenth of a second, so finding it paused after a whole second
    // shows that a pause holds a sound rather than letting it end.
    EXPECT_TRUE(newer->audioSrc->IsPaused());
    audio->Resume("a");
    EXPECT_TRUE(newer->audioSrc->IsPlaying());

    audio->Stop("a");
    audio->StopAllExcept({"b"});
    // Stopping reports an end just as finishing does: two for the shared tag, then one for the
    // sound that wasn't excepted.
    EXPECT_EQ(ended, (Tags{"a", "a", "c"}));
    EXPECT_TRUE(audio->IsPlaying("b"));
}

TEST_F(AudioManagerTest, AListenerMayStopSoundsWhileOneEnds) {
    // Stopping inside the callback ends the second sound while the first is still being reported,
    // and that end calls StopAll again. The fixture's recorder was added first, so it notes each
    // tag before this listener goes deeper, which gives a, b with no repeats.
    audio->OnAudioEnded.Add(audio.Get(), [this](const std::string&) { audio->StopAll(); });
    audio->Play("music-hub", "a");
    audio->Play("music-caves", "b");
    audio->Stop("a");
    EXPECT_EQ(ended, (Tags{"a", "b"}));
    EXPECT_TRUE(audio->PlayingClips.empty());
}

TEST_F(AudioManagerTest, AFadeFallsOneUnitInItsTimeEvenWhileTheGameIsPaused) {
    Time::SetScale(0);
    audio->PlayLooping("music-hub", "slow", 0.5f);
    audio->Play("music-caves", "sudden");
    // The time given is for a fall from 1 to 0, so 2 seconds means 0.5 a second. From 0.5 the
    // sound is at 0.5 - 0.45 = 0.05 after 0.9 seconds and ends at 1 second.
    audio->FadeOut("slow", 2);
    // A time of 0 stops the sound within the call, so its end is already listed before a frame has
    // run.
    audio->FadeOut("sudden", 0);
    EXPECT_EQ(ended, Tags{"sudden"});
    game.Run(0.9f);
    EXPECT_NEAR(audio->GetAudioSource("slow")->Volume(), 0.05f, 0.01f);
    game.Run(0.2f);
    EXPECT_EQ(ended, (Tags{"sudden", "slow"}));
}

TEST_F(AudioManagerTest, ChannelVolumesReachPlayingSoundsAtOnceAndThePreferencesOnlyWhenSaved) {
    const Ref<AudioSource> music = audio->Play("music-hub", 0.3f)->audioSrc;
    Channel("Master")->SetVolume(0.5f);
    Channel("Music")->SetVolume(0.2f);
    Channel("SFX")->SetVolume(1.4f);
    // The sound's own volume is multiplied by its channel and by Master: 0.3 * 0.2 * 0.5 = 0.03. A
    // channel may go above 1, so the effect plays at 1.4 * 0.5 = 0.7.
    EXPECT_FLOAT_EQ(music->Volume(), 0.03f);
    EXPECT_FLOAT_EQ(audio->Play("sfx_pop")->audioSrc->Volume(), 0.7f);
    EXPECT_EQ(Channel("Music")->SaveService->GetVolume(AudioChannelID::Music), 1);

    audio->SaveVolume();
    audio->DestroyThyself();
    // The old manager has to be gone before a new one is spawned, so that what the new one reports
    // comes from the preferences.
    game.Step();
    EXPECT_FALSE(music);
    game.Spawn("Manager");
    EXPECT_FLOAT_EQ(AudioManager::Instance()->GetChannelVolume(AudioChannelID::Music), 0.2f);
    // The 1.4 from before comes back as 1, so a volume above 1 doesn't outlast the session.
    EXPECT_EQ(AudioManager::Instance()->GetChannelVolume(AudioChannelID::SFX), 1);
}

TEST_F(AudioManagerTest, ClipsAreLoadedByPathOrBundleAndUnloadedByTag) {
    audio->UnloadAll();
    // Loaded by path but played by file name alone. It carries no voices tag, which is why it is
    // the one clip left after the unloading.
    audio->Preload("Audio/SFX/sfx_pop");
    audio->PreloadAllFromAssetBundle(Content::FindAll("Downloadable/voice"), "voices");
    EXPECT_TRUE(audio->Play("vo-player-sampleBright"));
    audio->UnloadAllByTag("voices");
    ASSERT_EQ(audio->LoadedClips.size(), 1u);
    EXPECT_TRUE(audio->Play("sfx_pop"));

    audio->Preload("Audio/missing");
    audio->PreloadAllFromPath("Missing");
    // One error for the missing clip and one for the missing folder.
    EXPECT_EQ(game.TakeErrors("[AUDIOMANAGER] Could not"), 2);
}

TEST_F(AudioManagerTest, TheListenerCountsTheTestersSecondSound) {
    const Ref<SceneObject> object = CreateObject("Bench");
    object->AddComponent<AudioManagerTester>();
    const Ref<AudioManagerListener> listener = object->AddComponent<AudioManagerListener>();
    // Lets the new components start before the key is pressed.
    game.Step();
    Hands(game).Tap(Key::Space);
    game.Run(2);
    EXPECT_EQ(ended, (Tags{"sfx", "umatag"}));
    // Two sounds end, but only one of them earns the listener a point.
    EXPECT_EQ(listener->points, 1);
}

TEST(AudioStartUp, LoadsTheAudioFolderAndTheDownloadedVoices) {
    HeadlessGame game({.files = {{"Preset.json", R"({"type": "PlayerDataPreset"})"},
                                 {"Data.json", R"({"type": "Template", "components": {"DataManager": {
        "_saveLoadService": "Assets/Services/SaveLoadService", "defaultPlayerData": "Preset"}}})"}}});
    game.Spawn("Data");
    // The audio manager is spawned only once the player data is ready.
    ASSERT_TRUE(game.RunUntil([] { return DataManager::Instance()->IsInitialized(); }));
    const auto audio = game.Spawn("Templates/Managers/AudioManager")->GetComponent<AudioManager>();
    // Read straight after spawning, while loading is still going on.
    EXPECT_EQ(audio->FantasyStep(), "Loading audio");
    ASSERT_TRUE(game.RunUntil([&] { return audio->IsInitialized(); }));

    Channel("Dialogue")->SetVolume(0.5f);
    // A downloaded voice follows Dialogue, while the clip below belongs to another channel and
    // stays at 1.
    EXPECT_EQ(audio->Play("vo-player-sampleMellow")->audioSrc->Volume(), 0.5f);
    EXPECT_EQ(audio->Play("combat")->audioSrc->Volume(), 1);
}

TEST(AudioChannels, TheTitleMusicFollowsTheStoredVolumes) {
    HeadlessGame game;
    const Ref<AudioSource> music = game.Spawn("Templates/Audio/TitleMusic")->GetComponent<AudioSource>();
    Channel("Master")->SetVolume(1.4f);
    Channel("Music")->SetVolume(0.25f);
    EXPECT_TRUE(music->IsPlaying());
    // Master counts as 1 here in spite of the 1.4, as 1.4 * 0.25 would give 0.35.
    EXPECT_EQ(music->Volume(), 0.25f);
}

TEST(AudioChannels, TheFirstListWinsAndAnUnlistedClipTakesTheDefault) {
    // The file names SFX first, yet Music wins, so the order is the map's own and not that of the
    // file.
    HeadlessGame game({.files = {{"Map.json", R"({"type": "AudioChannelMap", "SFX": ["both"], "Music": ["both"]})"}}});
    const auto map = Content::Load<AudioChannelMap>("Map");
    EXPECT_EQ(map->GetChannel("both"), AudioChannelID::Music);
    EXPECT_EQ(map->GetChannel("other"), AudioChannelID::Master);
    EXPECT_EQ(game.TakeErrors("audio clip other not mapped, returning default channel Master"), 1);
}

TEST(AudioChannels, EveryShippedClipIsMappedAndTogetherTheyFitTheBudget) {
    HeadlessGame game;
    const auto map = Content::Load<AudioChannelMap>("Assets/Audio/ChannelMap");
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(DefaultContentFolder())) {
        if (file.path().extension() != ".ogg")
            continue;
        // Counted before the check on the map, so an unmapped clip still weighs on the budget.
        bytes += file.file_size();
        // The map is keyed by file name without folder or extension: a file sfx_pop.ogg in any
        // folder is looked up as sfx_pop.
        EXPECT_TRUE(map->Channels.contains(file.path().stem().string())) << "run tools/sound/make for " << file;
    }
    EXPECT_LT(bytes, 15'000'000u);
}

}
}
