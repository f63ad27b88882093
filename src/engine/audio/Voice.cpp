/*
 * Turns a reader's samples into output at the mixer's rate and volume. MixInto slides a window of
 * four samples along the source and interpolates between the middle two, while NextSample refills
 * the buffer and handles looping and the end.
 */
#include "engine/audio/Voice.h"

namespace Brindlecove::Engine {

namespace {

/// The Catmull-Rom curve from b to c.
float Interpolate(float a, float b, float c, float d, float t) {
    // At t = 0 this gives b and at t = 1 it gives c, so neighbouring stretches meet.
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}

void Voice::MixInto(std::span<StereoSample> block, int outputRate) {
    // Read once: a stop that arrives during the block must wait for the next one, or the voice
    // would finish without fading.
    const bool stopping = stopped;
    const bool resting = stopping || paused;
    const float target = resting ? 0 : volume.load();
    float level = gain.value_or(target);
    gain = target;

    // Once a pause has faded out, nothing more is read, so the sound keeps its place.
    if (!resting || level > 0) {
        const float levelStep = (target - level) / static_cast<float>(block.size());
        const double step = static_cast<double>(reader->SampleRate()) / outputRate;
        for (StereoSample& output : block) {
            // A 22050 Hz sound at 44100 Hz output has a step of 0.5, so every second output takes
            // a new sample.
            for (fraction += step; fraction >= 1; fraction -= 1)
                window = {window[1], window[2], window[3], NextSample()};
            const auto& [a, b, c, d] = window;
            const auto t = static_cast<float>(fraction);
            level += levelStep;
            output.left += level * Interpolate(a.left, b.left, c.left, d.left, t);
            output.right += level * Interpolate(a.right, b.right, c.right, d.right, t);
        }
        secondsPlayed = secondsPlayed + static_cast<double>(block.size()) / outputRate;
    }
    if (stopping)
        finished = true;
}

StereoSample Voice::NextSample() {
    if (unread.empty() && !finished) {
        std::size_t count = reader->Read(buffer);
        if (count == 0 && loop) {
            reader->Rewind();
            // If this is 0 too, the sound is empty or cannot be read again, and it ends instead of
            // looping forever.
            count = reader->Read(buffer);
        }
        unread = std::span(buffer).first(count);
        finished = count == 0;
    }
    if (unread.empty())
        return {};
    const StereoSample sample = unread.front();
    unread = unread.subspan(1);
    return sample;
}

}
