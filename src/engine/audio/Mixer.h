#pragma once

#include "engine/audio/SampleReader.h"

#include <cstdint>

namespace Brindlecove::Engine {

class Voice;

/// The open sound device. On a thread of its own it adds up any number of voices, and turns the sum down for a moment
/// where it would clip.
class Mixer {
public:
    static constexpr int sampleRate = 44100;

    /// None, with a line in the log, on a machine without a sound device.
    static std::unique_ptr<Mixer> Open();
    ~Mixer();

    /// The voice sounds until it is finished.
    void Add(std::shared_ptr<Voice> voice);
    /// Lets go of finished voices. This is for the game's thread, which can afford to close files and free memory.
    void RemoveFinished();

private:
    Mixer() = default;
    void Mix(std::span<StereoSample> block);

    std::uint32_t device = 0;
    std::mutex mutex;
    std::vector<std::shared_ptr<Voice>> voices;
    float limiterGain = 1;
};

}
