#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Brindlecove::Engine {

/// One instant of sound, each side from -1 to 1.
struct StereoSample {
    float left = 0;
    float right = 0;
};

/// Where a playing sound's samples come from. Once the mixer has a reader, it reads on the sound thread.
class SampleReader {
public:
    virtual ~SampleReader() = default;

    virtual int SampleRate() const = 0;
    /// Fills the front of `samples` and tells how many that was; 0 means that the sound is over.
    virtual std::size_t Read(std::span<StereoSample> samples) = 0;
    /// Goes back to the beginning, where there is one.
    virtual void Rewind() {}
};

/// A whole sound in memory.
struct DecodedSound {
    int sampleRate = 0;
    std::vector<StereoSample> samples;
};

/// Reads a sound in memory, which any number of readers can share.
class MemoryReader final : public SampleReader {
public:
    explicit MemoryReader(std::shared_ptr<const DecodedSound> decoded) : sound(std::move(decoded)) {}

    int SampleRate() const override { return sound->sampleRate; }
    std::size_t Read(std::span<StereoSample> samples) override;
    void Rewind() override { position = 0; }

private:
    std::shared_ptr<const DecodedSound> sound;
    std::size_t position = 0;
};

/// Reads what another thread appends. It never ends: while it has nothing, it gives silence.
class QueueReader final : public SampleReader {
public:
    explicit QueueReader(int rate) : sampleRate(rate) {}

    /// Takes left and right values in turn.
    void Append(std::span<const float> interleaved);

    int SampleRate() const override { return sampleRate; }
    std::size_t Read(std::span<StereoSample> samples) override;

private:
    int sampleRate;
    std::mutex mutex;
    std::deque<StereoSample> queue;
};

}
