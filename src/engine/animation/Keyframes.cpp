/*
 * Prepares one slope per key when the curve is made, so that sampling only has to find the key and
 * evaluate a cubic.
 */
#include "engine/animation/Keyframes.h"

namespace Brindlecove::Engine {

namespace {

/// The harmonic mean keeps a cubic between its two keys.
float SlopeBetween(float before, float after) {
    // Slopes of 1 and 3 give 1.5. Slopes of opposite sign, or a flat one, give 0, which levels the
    // curve at a turning point and avoids dividing by 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}

SmoothCurve::SmoothCurve(Keyframes<float> source, bool wraps)
    : keyframes(std::move(source)), slopes(keyframes.keys.size()) {
    const auto& keys = keyframes.keys;
    const auto slopeAfter = [&keys](std::size_t index) {
        return (keys[index + 1].value - keys[index].value) / (keys[index + 1].time - keys[index].time);
    };
    // The first and last slopes stay 0 unless the curve wraps.
    for (std::size_t index = 1; index + 1 < keys.size(); ++index)
        slopes[index] = SlopeBetween(slopeAfter(index - 1), slopeAfter(index));
    // Both ends share one slope, so there is no kink at the seam.
    if (wraps && keys.size() > 1)
        slopes.front() = slopes.back() = SlopeBetween(slopeAfter(keys.size() - 2), slopeAfter(0));
}

float SmoothCurve::Smooth(float time) const {
    const std::size_t index = keyframes.IndexAt(time);
    const auto& from = keyframes.keys[index];
    // Holds the value outside the keys. There must be at least one key.
    if (index + 1 == slopes.size() || time <= from.time)
        return from.value;

    const auto& to = keyframes.keys[index + 1];
    const float span = to.time - from.time;
    const float done = (time - from.time) / span;
    const float left = 1 - done;
    // The first part eases between the values, and the second bends it to the slopes and vanishes
    // at both keys. From 0 to 10 with flat slopes, half way gives 5.
    return from.value + (to.value - from.value) * done * done * (3 - 2 * done) +
           span * done * left * (slopes[index] * left - slopes[index + 1] * done);
}

}
