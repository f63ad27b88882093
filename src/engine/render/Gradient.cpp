/*
 * Evaluates a gradient by sampling its colour keys and its alpha keys separately at the same time,
 * then joining the two.
 */
#include "engine/render/Gradient.h"

#include "engine/content/Fields.h"

namespace Brindlecove::Engine {

namespace {

template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, Value Key::*value, float time) {
    // Without keys, the default key's own value is used.
    if (keys.empty())
        return Key().*value;
    // Finds the first key later than `time`, which needs sorted keys. Past both checks,
    // previous.time <= time < next->time, so the two times differ.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().*value;
    if (next == keys.end())
        return keys.back().*value;
    const Key& previous = *std::prev(next);
    return Lerp(previous.*value, (*next).*value, InverseLerp(previous.time, next->time, time));
}

}

void Gradient::ColorKey::Describe(Fields& fields) {
    fields("color", color);
    fields("time", time);
}

void Gradient::AlphaKey::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("time", time);
}

void Gradient::Describe(Fields& fields) {
    fields("colorKeys", colorKeys);
    fields("alphaKeys", alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    return Sample(colorKeys, &ColorKey::color, time).WithAlpha(Sample(alphaKeys, &AlphaKey::alpha, time));
}

}
