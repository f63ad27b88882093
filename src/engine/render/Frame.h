#pragma once

#include "engine/render/DrawList.h"

#include <optional>

namespace Brindlecove::Engine {

/// All that makes one picture, in the order in which it is painted.
struct Frame {
    /// The light map's white stands for this many times the art's own brightness.
    static constexpr float brightestLight = 2;

    explicit Frame(Atlas& atlas) : lit(atlas), lights(atlas), unlit(atlas) {}

    std::size_t DrawCalls() const { return lit.Batches().size() + lights.Batches().size() + unlit.Batches().size(); }

    Vec2i size{0};
    Color background;
    DrawList lit;
    /// The colour of the light map before the lights are painted into it. None in a scene without lights, which has no
    /// light map.
    std::optional<Color> ambientLight;
    /// Painted into a light map, which multiplies what has been drawn so far.
    DrawList lights;
    DrawList unlit;
};

}
