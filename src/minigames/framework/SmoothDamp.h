#pragma once

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Brindlecove {

/// One frame of a critically damped spring, for a number or a vector: the value lags about `smoothTime` seconds
/// behind its target and settles on it without overshooting. `velocity` is the spring's own, kept between frames.
template <class Value>
Value SmoothDamp(Value current, Value target, Value& velocity, float smoothTime) {
    // A time of 0 would make the spring infinitely stiff.
    constexpr float shortestTime = 1e-4f;
    const float stiffness = 2 / std::max(smoothTime, shortestTime);
    const float decay = std::exp(-stiffness * Engine::Time::Delta());
    const Value offset = current - target;
    const Value drift = (velocity + stiffness * offset) * Engine::Time::Delta();
    velocity = (velocity - stiffness * drift) * decay;
    return target + (offset + drift) * decay;
}

}
