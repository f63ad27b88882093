#pragma once

namespace Brindlecove::Engine {

// clang-format off
/// The standard easing curves: linear, then ten families of three.
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The curve's value at a progress from 0 to 1: exactly 0 and 1 at the ends, while the elastic and back curves
/// overshoot in between. A value that names no curve counts as linear.
float ApplyEase(Ease ease, float progress);

}
