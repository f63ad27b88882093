#pragma once

#include "foundation/audio/AudioChannelID.h"
#include "foundation/audio/ManagedAudio.h"
#include "foundation/managers/Manager.h"

#include <map>

namespace Brindlecove {

namespace Services {
class SaveLoadService;
}

namespace Services::Audio {
class AudioChannelMap;
}

/// Plays all of the game's sound and music. A sound is started by its clip's name, under a free tag if need be, and is
/// later stopped, faded or asked about by that tag. Its volume is Master × the caller's factor × its clip's channel.
///
/// Each sound has an object of its own below the manager's, so it outlasts scene loads. A clip starts at most once a
/// frame, which keeps a shower of coins to one chime.
class AudioManager : public Manager<AudioManager> {
public:
    using AudioChannelID = Services::Audio::AudioChannelID;
    using Clip = Engine::Ref<Engine::AudioClip>;
    /// Carries a tag.
    using AudioEvent = Engine::Event<const std::string&>;

    struct TaggedAudioClip {
        explicit TaggedAudioClip(Clip clip, std::string tag = "") : tag(std::move(tag)), clip(std::move(clip)) {}

        std::string tag;
        Clip clip;
    };

    void Describe(Engine::Fields& fields) override;

    // Each gives the new sound, or none: for an empty name or no clip, for a name that is not loaded (an error), and
    // for a clip that has already started in this frame.
    Engine::Ref<ManagedAudio> Play(std::string_view audioClipName, float volume = 1);
    Engine::Ref<ManagedAudio> Play(std::string_view audioClipName, std::string_view tag, float volume = 1);
    Engine::Ref<ManagedAudio> Play(const Clip& clip);
    Engine::Ref<ManagedAudio> Play(const Clip& clip, std::string_view tag, float volume = 1);
    /// Plays a clip, or the clip of a name, and makes the sound loop if it started.
    template <class ClipOrName>
    Engine::Ref<ManagedAudio> PlayLooping(const ClipOrName& clip, std::string_view tag, float volume = 1) {
        const Engine::Ref<ManagedAudio> sound = Play(clip, tag, volume);
        if (sound)
            sound->audioSrc->SetLoop(true);
        return sound;
    }

    // These act on every sound with the tag. Untagged sounds have the tag "".
    void Stop(std::string_view tag);
    void FadeOut(std::string_view tag, float time);
    void StopAll();
    void StopAllExcept(const std::vector<std::string>& tags);

    // These act on the newest sound with the tag.
    void Pause(std::string_view tag);
    void Resume(std::string_view tag);

    /// A paused sound counts.
    bool IsPlaying(std::string_view tag) const;
    // These tell of the oldest sound with the tag; 0 or none without one.
    float GetCurrentTime(std::string_view tag) const;
    float GetLength(std::string_view tag) const;
    Engine::Ref<Engine::AudioSource> GetAudioSource(std::string_view tag) const;

    float GetChannelVolume(AudioChannelID channel) const;
    /// Takes effect on the playing sounds at once. Only `SaveVolume` stores it.
    void SetChannelVolume(AudioChannelID channel, float volume);
    void SaveVolume() const;

    /// Makes the clip playable by its name, and tells whether there was a clip.
    bool LoadClip(const Clip& clip, std::string tag = "");
    void PreloadClip(const Clip& clip) { LoadClip(clip); }
    /// Paths start at `Resources/`; a clip's may leave out its extension.
    void Preload(std::string_view path);
    void PreloadAll();
    void PreloadAllFromPath(std::string_view path);
    void PreloadAllNonStreaming();
    /// Loads the clips among a set of assets, such as a download's, under one tag.
    void PreloadAllFromAssetBundle(const std::vector<Engine::Ref<Engine::Asset>>& bundle, const std::string& tag);
    void UnloadAllByTag(std::string_view tag);
    void UnloadAll();

    /// In loading order: of two clips with one name, the first plays.
    std::vector<TaggedAudioClip> LoadedClips;
    /// In starting order.
    std::vector<Engine::Ref<ManagedAudio>> PlayingClips;
    bool PreloadAllOnStart = false;

    AudioEvent OnAudioStarted;
    /// Once for each sound, whether it ran out, was stopped or faded out.
    AudioEvent OnAudioEnded;
    /// The manager raises neither of these two: listen to the `ManagedAudio` instead.
    AudioEvent OnAudioResumed;
    AudioEvent OnAudioPaused;
    AudioEvent OnAudioBundleLoaded;

protected:
    Engine::Routine Initialize() override;
    void OnLateFrame() override;

private:
    Services::Audio::AudioChannelMap& ChannelMap() const;
    Services::SaveLoadService& SaveService() const;

    Clip FindClip(std::string_view name) const;
    bool LoadFolder(std::string_view path);
    Engine::Ref<ManagedAudio> StartSound(const Clip& clip, std::string objectName, float volume, std::string tag);
    void OnSoundEnded(ManagedAudio& sound);
    void ApplyVolume(Engine::AudioSource& source, float factor) const;
    /// A copy, since stopping a sound changes `PlayingClips`.
    std::vector<Engine::Ref<ManagedAudio>> SoundsTagged(std::string_view tag) const;

    std::vector<std::string> audiosPlayedThisFrame;
    std::map<AudioChannelID, float> ChannelVolumes;
    Engine::Ref<Services::Audio::AudioChannelMap> _channelMap;
    Engine::Ref<Services::SaveLoadService> _saveService;
};

}
