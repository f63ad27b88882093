#pragma once

#include "engine/audio/SampleReader.h"

#include <array>
#include <atomic>
#include <optional>

namespace Brindlecove::Engine {

/// One sound inside the mixer. The game's thread sets its controls and reads its progress; the sound thread calls
/// `MixInto`. Every change of volume, a pause and a stop included, is spread over one block so that it does not click.
class Voice {
public:
    explicit Voice(std::shared_ptr<SampleReader> source) : reader(std::move(source)) {}

    /// Adds the next stretch of this sound to `block`.
    void MixInto(std::span<StereoSample> block, int outputRate);

    /// Seconds played, all rounds of a loop together.
    double SecondsPlayed() const { return secondsPlayed; }
    bool IsFinished() const { return finished; }

    std::atomic<float> volume = 1;
    std::atomic<bool> loop = false;
    std::atomic<bool> paused = false;
    std::atomic<bool> stopped = false;

private:
    StereoSample NextSample();

    std::shared_ptr<SampleReader> reader;
    std::atomic<double> secondsPlayed = 0;
    std::atomic<bool> finished = false;

    /// The volume at the end of the last block; none before the first.
    std::optional<float> gain;
    std::array<StereoSample, 256> buffer;
    std::span<const StereoSample> unread;
    /// The output lies between the middle two of these, `fraction` of the way.
    std::array<StereoSample, 4> window;
    double fraction = 0;
};

}
