/*
 * Fills and empties `LoadedClips`, the list of clips that can be found by name. Each way of
 * preloading gathers clips from its own place and hands them to `LoadClip`, which records the clip
 * with its tag and loads its data. `FindClip` searches that list alone, so a clip has to be loaded
 * before its name is found.
 */
#include "foundation/audio/AudioManager.h"

#include "engine/Engine.h"

namespace Brindlecove {

using namespace Engine;

AudioManager::Clip AudioManager::FindClip(std::string_view name) const {
    if (name.empty())
        return {};
    for (const TaggedAudioClip& loaded : LoadedClips) {
        if (loaded.clip->Name() == name)
            return loaded.clip;
    }
    Log::Error("[AUDIOMANAGER] Attempt to play {} failed. This clip hasn't been loaded yet", name);
    return {};
}

bool AudioManager::LoadClip(const Clip& clip, std::string tag) {
    if (!clip)
        return false;
    LoadedClips.emplace_back(clip, std::move(tag));
    clip->LoadData();
    return true;
}

bool AudioManager::LoadFolder(std::string_view path) {
    const std::vector<Clip> clips = Resources::LoadAll<AudioClip>(path);
    for (const Clip& clip : clips)
        LoadClip(clip);
    return !clips.empty();
}

void AudioManager::Preload(std::string_view path) {
    // The extension is replaced, not added: "Audio/door" and "Audio/door.wav" both become
    // "Audio/door.ogg". In a name with dots, the part after the last one is lost.
    if (!LoadClip(Resources::Load<AudioClip>(std::filesystem::path(path).replace_extension(".ogg").string())))
        Log::Error("[AUDIOMANAGER] Could not preload the audio clip in the path {}", path);
}

void AudioManager::PreloadAll() {
    if (!LoadFolder("Audio"))
        Log::Error("[AUDIOMANAGER] Could not find any audio clips");
}

void AudioManager::PreloadAllFromPath(std::string_view path) {
    if (!LoadFolder(path))
        Log::Error("[AUDIOMANAGER] Could not find any audio clips in the given path: {}", path);
}

void AudioManager::PreloadAllNonStreaming() {
    const std::vector<Clip> clips = Content::LoadAll<AudioClip>("Resources");
    if (clips.empty())
        Log::Error("[AUDIOMANAGER] Could not preload any audio clips");
    for (const Clip& clip : clips) {
        if (!clip->IsStreamed())
            LoadClip(clip);
    }
}

void AudioManager::PreloadAllFromAssetBundle(const std::vector<Ref<Asset>>& bundle, const std::string& tag) {
    // An asset of another type becomes none here and `LoadClip` turns it away, so a bundle may be
    // mixed.
    for (const Ref<Asset>& asset : bundle)
        LoadClip(asset.As<AudioClip>(), tag);
    // Raised once the last clip is in the list, and also for a bundle without audio.
    OnAudioBundleLoaded.Raise(tag);
}

void AudioManager::UnloadAllByTag(std::string_view tag) {
    const auto hasTag = [tag](const TaggedAudioClip& loaded) { return loaded.tag == tag; };
    // The data is released first, because the erase below drops the entries through which the
    // clips are reached.
    for (const TaggedAudioClip& loaded : LoadedClips) {
        if (hasTag(loaded))
            loaded.clip->UnloadData();
    }
    std::erase_if(LoadedClips, hasTag);
}

void AudioManager::UnloadAll() {
    for (const TaggedAudioClip& loaded : LoadedClips)
        loaded.clip->UnloadData();
    LoadedClips.clear();
}

}
