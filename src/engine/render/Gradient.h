#pragma once

#include "engine/core/Color.h"

#include <vector>

namespace Brindlecove::Engine {

class Fields;

/// A colour that changes from time 0 to time 1. Hue and opacity have keys of their own, each list in order of time;
/// without keys it is opaque white.
struct Gradient {
    struct ColorKey {
        void Describe(Fields& fields);

        Color color;
        float time = 0;
    };

    struct AlphaKey {
        void Describe(Fields& fields);

        float alpha = 1;
        float time = 0;
    };

    void Describe(Fields& fields);
    Color Evaluate(float time) const;

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
};

}
