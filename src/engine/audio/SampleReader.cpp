/*
 * Supplies samples from a decoded sound or from a queue that another thread fills.
 */
#include "engine/audio/SampleReader.h"

#include <algorithm>

namespace Brindlecove::Engine {

std::size_t MemoryReader::Read(std::span<StereoSample> samples) {
    const auto rest = std::span(sound->samples).subspan(position);
    const std::size_t count = std::min(samples.size(), rest.size());
    std::ranges::copy(rest.first(count), samples.begin());
    position += count;
    return count;
}

void QueueReader::Append(std::span<const float> interleaved) {
    const std::scoped_lock lock(mutex);
    // Only whole pairs are taken: of five values, the fifth is dropped.
    for (std::size_t index = 0; index + 1 < interleaved.size(); index += 2)
        queue.push_back({interleaved[index], interleaved[index + 1]});
}

std::size_t QueueReader::Read(std::span<StereoSample> samples) {
    const std::scoped_lock lock(mutex);
    const auto end = queue.begin() + std::min(std::ssize(samples), std::ssize(queue));
    std::fill(std::copy(queue.begin(), end, samples.begin()), samples.end(), StereoSample{});
    queue.erase(queue.begin(), end);
    // The silence counts as read, because a count of 0 would make Voice end the sound.
    return samples.size();
}

}
