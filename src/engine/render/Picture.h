#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace Brindlecove::Engine {

/// Names a bitmap in the atlas. A font, say, takes one `NewPictureSourceId()` and packs glyph and size into `variant`.
struct PictureKey {
    std::uint64_t source = 0;
    std::uint64_t variant = 0;

    bool operator==(const PictureKey&) const = default;
};

/// A bitmap's place in the atlas. It holds for the frame being drawn only, so ask the draw list for it each time.
struct Picture {
    static constexpr int noPage = -1;

    /// False for an empty bitmap, which draws nothing.
    explicit operator bool() const { return page != noPage; }

    int page = noPage;
    int width = 0;
    int height = 0;
    Vec2 uvOrigin{0}; ///< Where the lower-left corner lies on the page.
    Vec2 uvSize{0};   ///< From there to the upper-right corner.
    /// A part of the picture, between two `Vertex::uv` points, where every pixel sampled covers what lies beneath it.
    /// A sprite's bitmap counts as clear until the frame after it was rasterised.
    Rect opaquePart{Vec2(0), Vec2(0)};
};

}
