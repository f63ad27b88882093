/*
 * Starts sounds, keeps track of them while they play and clears them away when they end. The Play
 * overloads all lead to StartSound, which builds an object with a source and a ManagedAudio and
 * lists it in `PlayingClips`. The calls that take a tag search that list, and the sound's own
 * OnEnded event leads to OnSoundEnded, which takes it off again. Initialize must have read the
 * channel volumes before the first sound starts.
 */
#include "foundation/audio/AudioManager.h"

#include "engine/Engine.h"
#include "foundation/audio/AudioChannelMap.h"
#include "foundation/data/DataManager.h"
#include "foundation/saves/SaveLoadService.h"

namespace Brindlecove {

using namespace Engine;
using namespace Services::Audio;

namespace {

constexpr const char* untaggedObjectName = "Untagged Audio";

}

void AudioManager::Describe(Fields& fields) {
    fields("PreloadAllOnStart", PreloadAllOnStart);
    fields("_channelMap", _channelMap);
    fields("_saveService", _saveService);
}

AudioChannelMap& AudioManager::ChannelMap() const {
    return *_channelMap;
}

Services::SaveLoadService& AudioManager::SaveService() const {
    return *_saveService;
}

Routine AudioManager::Initialize() {
    // Fills in every channel before anything can play, since GetChannelVolume throws for a channel
    // that is not in the map.
    for (const AudioChannelID channel : allAudioChannels)
        ChannelVolumes[channel] = SaveService().GetVolume(channel);

    if (PreloadAllOnStart) {
        _loadStep = "Loading Clips";
        _fantasyStep = "Loading audio";
        _progress = 0.99f;
        // Gives up one frame so that the new step and progress can be shown before PreloadAll,
        // which does not yield, holds up the game.
        co_await NextFrame();
        PreloadAll();
        // These come after the game's own clips, so where two share a name the game's own is the
        // one that plays.
        for (const Clip& clip : DataManager::Instance()->downloadedAudios)
            LoadClip(clip);
    }
    co_await BecomeReady();
}

void AudioManager::OnLateFrame() {
    audiosPlayedThisFrame.clear();
}

Ref<ManagedAudio> AudioManager::Play(std::string_view audioClipName, float volume) {
    return StartSound(FindClip(audioClipName), untaggedObjectName, volume, "");
}

Ref<ManagedAudio> AudioManager::Play(std::string_view audioClipName, std::string_view tag, float volume) {
    return Play(FindClip(audioClipName), tag, volume);
}

Ref<ManagedAudio> AudioManager::Play(const Clip& clip) {
    return StartSound(clip, untaggedObjectName, 1, "");
}

Ref<ManagedAudio> AudioManager::Play(const Clip& clip, std::string_view tag, float volume) {
    return StartSound(clip, fmt::format("Tag ({})", tag), volume, std::string(tag));
}

Ref<ManagedAudio> AudioManager::StartSound(const Clip& clip, std::string objectName, float volume, std::string tag) {
    // The clip is tested first because its name is read next. The name alone counts, so a second
    // request in the same frame is dropped even if its tag or volume differs.
    if (!clip || !AddUnique(audiosPlayedThisFrame, clip->Name()))
        return {};

    const Ref<SceneObject> object = CreateObject(std::move(objectName), Owner());
    const Ref<AudioSource> source = object->AddComponent<AudioSource>();
    source->clip = clip;
    // Must follow the assignment of the clip, whose name decides the channel.
    ApplyVolume(*source, volume);

    const Ref<ManagedAudio> sound = object->AddComponent<ManagedAudio>();
    sound->AudioTag = tag;
    sound->originalVolume = volume;
    sound->OnEnded.Add(this, &AudioManager::OnSoundEnded);
    PlayingClips.push_back(sound);

    // The sound is fully set up and listed by now, so a listener of `OnAudioStarted` can already
    // find it by its tag.
    source->Play();
    OnAudioStarted.Raise(tag);
    return sound;
}

void AudioManager::OnSoundEnded(ManagedAudio& sound) {
    // First of all, so that a listener which stops this tag does not end the sound again and again.
    sound.OnEnded.Remove(this, &AudioManager::OnSoundEnded);
    // The sound is still in `PlayingClips` here, so a listener that asks IsPlaying for this tag
    // gets true.
    Guarded(*this, "OnAudioEnded", [&] { OnAudioEnded.Raise(sound.AudioTag); });
    RemoveFirst(PlayingClips, &sound);
    Destroy(Ref(sound.Owner()));
}

std::vector<Ref<ManagedAudio>> AudioManager::SoundsTagged(std::string_view tag) const {
    std::vector<Ref<ManagedAudio>> sounds;
    std::ranges::copy_if(PlayingClips, std::back_inserter(sounds),
                         [tag](const Ref<ManagedAudio>& sound) { return sound->AudioTag == tag; });
    return sounds;
}

void AudioManager::Stop(std::string_view tag) {
    for (const Ref<ManagedAudio>& sound : SoundsTagged(tag))
        sound->Stop();
}

void AudioManager::FadeOut(std::string_view tag, float time) {
    for (const Ref<ManagedAudio>& sound : SoundsTagged(tag))
        sound->FadeOut(time);
}

void AudioManager::StopAll() {
    StopAllExcept({});
}

void AudioManager::StopAllExcept(const std::vector<std::string>& tags) {
    // Goes through a copy, because a sound that ends is removed from `PlayingClips` during the
    // loop.
    for (const Ref<ManagedAudio>& sound : std::vector(PlayingClips)) {
        if (!Contains(tags, sound->AudioTag))
            sound->Stop();
    }
}

// SoundsTagged keeps the starting order, so the last one is the newest. With sounds A, B and C
// under one tag this pauses C, while GetCurrentTime tells of A.
void AudioManager::Pause(std::string_view tag) {
    if (const auto sounds = SoundsTagged(tag); !sounds.empty())
        sounds.back()->Pause();
}

void AudioManager::Resume(std::string_view tag) {
    if (const auto sounds = SoundsTagged(tag); !sounds.empty())
        sounds.back()->Resume();
}

bool AudioManager::IsPlaying(std::string_view tag) const {
    return static_cast<bool>(GetAudioSource(tag));
}

// A sound at its very start also gives 0; IsPlaying tells the two cases apart.
float AudioManager::GetCurrentTime(std::string_view tag) const {
    const Ref<AudioSource> source = GetAudioSource(tag);
    return source ? source->Position() : 0;
}

float AudioManager::GetLength(std::string_view tag) const {
    const Ref<AudioSource> source = GetAudioSource(tag);
    return source ? source->clip->Length() : 0;
}

Ref<AudioSource> AudioManager::GetAudioSource(std::string_view tag) const {
    const auto sound = FirstWhere(PlayingClips, [tag](const auto& playing) { return playing->AudioTag == tag; });
    return sound ? sound->audioSrc : nullptr;
}

float AudioManager::GetChannelVolume(AudioChannelID channel) const {
    return ChannelVolumes.at(channel);
}

void AudioManager::SetChannelVolume(AudioChannelID channel, float volume) {
    ChannelVolumes[channel] = volume;
    // Goes through all sounds whatever their channel, since Master scales each of them. Starting
    // from `originalVolume` keeps repeated changes from piling up.
    for (const Ref<ManagedAudio>& sound : PlayingClips)
        ApplyVolume(*sound->audioSrc, sound->originalVolume);
}

void AudioManager::ApplyVolume(AudioSource& source, float factor) const {
    const AudioChannelID channel = ChannelMap().GetChannel(source.clip->Name());
    // With Master at 0.5, a factor of 0.8 and the clip's Music channel at 0.5, the source plays at
    // 0.2.
    source.SetVolume(GetChannelVolume(AudioChannelID::Master) * factor * GetChannelVolume(channel));
}

void AudioManager::SaveVolume() const {
    for (const auto& [channel, volume] : ChannelVolumes)
        SaveService().SaveVolume(channel, volume);
}

}
