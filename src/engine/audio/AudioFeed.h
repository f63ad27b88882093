#pragma once

#include <memory>
#include <span>

namespace Brindlecove::Engine {

class QueueReader;
class Voice;

/// Plays samples that its owner makes as it goes, such as a video's sound, for as long as it exists.
/// It is silent while it has nothing to play. Without a sound device it drops what it is given.
class AudioFeed {
public:
    explicit AudioFeed(int sampleRate);
    AudioFeed(const AudioFeed&) = delete;
    AudioFeed& operator=(const AudioFeed&) = delete;
    ~AudioFeed();

    /// Takes left and right values in turn.
    void Push(std::span<const float> interleaved);
    void SetVolume(float volume);

private:
    std::shared_ptr<QueueReader> queue;
    std::shared_ptr<Voice> voice;
    bool audible;
};

}
