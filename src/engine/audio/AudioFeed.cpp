/*
 * Joins a sample queue to a voice: Push fills the queue and the mixer's thread drains it.
 */
#include "engine/audio/AudioFeed.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Voice.h"

namespace Brindlecove::Engine {

AudioFeed::AudioFeed(int sampleRate)
    : queue(std::make_shared<QueueReader>(sampleRate)), voice(std::make_shared<Voice>(queue)),
      audible(GetSystem<AudioSystem>().HasDevice()) {
    if (audible)
        GetSystem<AudioSystem>().Mix(voice);
}

AudioFeed::~AudioFeed() {
    // The queue never runs out by itself, so this is what lets the mixer drop the voice.
    voice->stopped = true;
}

void AudioFeed::Push(std::span<const float> interleaved) {
    if (audible)
        queue->Append(interleaved);
}

void AudioFeed::SetVolume(float volume) {
    voice->volume = volume;
}

}
