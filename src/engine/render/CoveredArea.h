#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Brindlecove::Engine {

/// The part of the screen that opaque rectangles cover, so that what lies wholly beneath them need not be painted.
///
/// A box counts as covered when every point of it lies in one rectangle or another, edges included: a pixel whose
/// centre lies in a shape also lies in a rectangle then, on the same side of any edge that the two share, so the
/// rectangles paint every pixel of the shape over again. Rectangles are kept in square buckets of the screen, so that
/// a box is compared with its neighbours alone.
class CoveredArea {
public:
    /// Forgets all rectangles, for a screen of `size` pixels.
    void Reset(Vec2 size);
    void Add(const Rect& rectangle);
    /// Whether the part of the box on the screen is covered; false where that part is empty.
    bool Covers(const Rect& box);
    /// The box around what the rectangles leave uncovered of the part of `box` on the screen; empty where they cover
    /// it all.
    Rect Uncovered(const Rect& box);

private:
    std::vector<int>& Bucket(Vec2i bucket) {
        return buckets[static_cast<std::size_t>(bucket.y) * static_cast<std::size_t>(columns) +
                       static_cast<std::size_t>(bucket.x)];
    }
    /// The buckets from `first` up to, but not including, `end` that the box reaches.
    void BucketsOf(const Rect& box, Vec2i& first, Vec2i& end) const;
    /// The rectangles that reach into the box, in `near`.
    void FindNear(const Rect& box);
    /// The lowest and highest points that the rectangles reaching across a stretch leave uncovered in the box; none
    /// where they cover it from top to bottom.
    std::optional<Vec2> UncoveredSpan(float left, float right, const Rect& box);

    Rect screen{Vec2(0), Vec2(0)};
    int columns = 0;
    std::vector<Rect> rectangles;
    std::vector<std::vector<int>> buckets;
    std::vector<std::uint32_t> lastSeen;
    std::uint32_t search = 0;
    std::vector<int> near;
    std::vector<float> edges;
    std::vector<Vec2> spans;
};

}
