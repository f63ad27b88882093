/*
 * Computes all the named curves from one ease-in formula per family. `ApplyEase` splits the enum
 * value into a family and a direction by arithmetic, then mirrors or halves the ease-in curve to
 * suit.
 */
#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

namespace Brindlecove::Engine {
namespace {

// Both enums must keep the order in which `Ease` lists its curves, since `ApplyEase` casts
// computed numbers to them.
enum class Family { Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Elastic, Back, Bounce };
enum class Direction { In, Out, InOut };

constexpr int directionCount = 3;
constexpr float elasticPeriod = 0.4f;
constexpr float backOvershoot = 1.70158f;
constexpr float backOvershootInOut = backOvershoot * 1.525f;

// Four parabolas over a time stretched to 2.75, each with its lowest point at `middle` and
// `height`. They meet at 1: at a stretched time of 1 the first gives 1 * 1, and the second 0.25 +
// 0.75.
float BounceOut(float t) {
    constexpr float span = 2.75f;
    const auto arc = [t](float middle, float height) {
        const float fromMiddle = t * span - middle;
        return fromMiddle * fromMiddle + height;
    };
    if (t < 1 / span)
        return arc(0, 0);
    if (t < 2 / span)
        return arc(1.5f, 0.75f);
    if (t < 2.5f / span)
        return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

// The out and in-out curves of a family are mirror images of this one.
float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
    case Family::Quad:
        return t * t;
    case Family::Cubic:
        return t * t * t;
    case Family::Quart:
        return t * t * t * t;
    case Family::Quint:
        return t * t * t * t * t;
    case Family::Sine:
        return 1 - std::cos(t * pi / 2);
    case Family::Expo:
        return std::exp2(10 * (t - 1));
    case Family::Circ:
        return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / elasticPeriod);
    case Family::Back:
        return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce:
        return 1 - BounceOut(1 - t);
    }
    return t;
}

}

float ApplyEase(Ease ease, float progress) {
    if (ease <= Ease::Linear || ease > Ease::InOutBounce)
        return progress;
    // The formulas do not all hit their ends, as Expo starts at 2^-10, so the ends are fixed here.
    // Linear has returned already and lets progress outside 0 to 1 through.
    if (progress <= 0)
        return 0;
    if (progress >= 1)
        return 1;

    // `OutCubic` has the value 5 and `InQuad` 1, so the index is 4: 4 / 3 is 1, Cubic, and 4 % 3
    // is 1, Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    const auto family = static_cast<Family>(index / directionCount);
    const auto direction = static_cast<Direction>(index % directionCount);
    if (direction == Direction::In)
        return EaseIn(family, progress, backOvershoot);
    if (direction == Direction::Out)
        return 1 - EaseIn(family, 1 - progress, backOvershoot);
    // Each half is the curve at double speed and half height: `InOutQuad` gives 0.125 at 0.25 and
    // 0.875 at 0.75.
    if (progress < 0.5f)
        return EaseIn(family, 2 * progress, backOvershootInOut) / 2;
    return 1 - EaseIn(family, 2 - 2 * progress, backOvershootInOut) / 2;
}

}
