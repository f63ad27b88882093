#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Brindlecove::Engine {

/// Values at rising times. The first holds before its time, and the last after.
template <class T>
struct Keyframes {
    struct Key {
        float time = 0;
        T value{};
    };

    bool IsEmpty() const { return keys.empty(); }

    /// The last key that `time` has reached, or else the first.
    std::size_t IndexAt(float time) const {
        std::size_t index = 0;
        while (index + 1 < keys.size() && keys[index + 1].time <= time)
            ++index;
        return index;
    }

    const T& Held(float time) const { return keys[IndexAt(time)].value; }

    T Blended(float time) const {
        const std::size_t index = IndexAt(time);
        const Key& from = keys[index];
        const Key& to = keys[std::min(index + 1, keys.size() - 1)];
        return Lerp(from.value, to.value, InverseLerp(from.time, to.time, time));
    }

    std::vector<Key> keys;
};

/// A number that flows through its keys, eases into each turning point and never overshoots one.
class SmoothCurve {
public:
    /// A curve that `wraps` runs on from its last key into its first; any other starts and ends at rest.
    SmoothCurve(Keyframes<float> keyframes, bool wraps);

    float Smooth(float time) const;
    float Linear(float time) const { return keyframes.Blended(time); }

private:
    Keyframes<float> keyframes;
    std::vector<float> slopes;
};

}
