/*
 * Keeps the list of playing sources and passes voices to the mixer. Each OnInput first drops the
 * sources that have stopped, then advances the rest, and lastly lets the mixer release finished
 * voices. A source that ends while advancing therefore leaves the list at the next call.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Lists.h"

namespace Brindlecove::Engine {

namespace {

constexpr const char* clipExtension = ".ogg";

std::set<std::string> ClipNames() {
    std::set<std::string> names;
    for (const std::string& path : GetSystem<ContentLibrary>().PathsIn("")) {
        // Clips in different folders that share a file name give one entry.
        if (path.ends_with(clipExtension))
            names.insert(std::filesystem::path(path).stem());
    }
    return names;
}

}

AudioSystem::AudioSystem() = default;
// Defined here because the header only declares Mixer, and destroying the unique_ptr needs the
// whole type.
AudioSystem::~AudioSystem() = default;

void AudioSystem::OpenDevice() {
    if (!mixer)
        mixer = Mixer::Open();
}

void AudioSystem::Follow(AudioSource& source) {
    // A source that is replayed may still be listed, and a second entry would advance it twice a
    // frame.
    AddUnique(sources, Ref(source));
}

void AudioSystem::Mix(std::shared_ptr<Voice> voice) {
    mixer->Add(std::move(voice));
}

void AudioSystem::OnInput() {
    std::erase_if(sources, [](const Ref<AudioSource>& source) {
        return !source || source->state == AudioSource::State::Stopped;
    });
    for (const Ref<AudioSource>& source : sources)
        source->Advance();
    if (mixer)
        mixer->RemoveFinished();
}

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioSource>();
    types.AddFileType<AudioClip>(clipExtension);
    types.AddNameSet("sound", ClipNames);
}

}
