#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace Brindlecove::Engine {

/// The part of the picture to paint again: a few boxes of whole pixels, or all of it.
///
/// Boxes that overlap are joined, and so are boxes that touch and make one box together; boxes that touch at a corner,
/// as along a slanting shore, stay apart, since their box would hold much that did not change. When there are too many
/// the two that waste least when joined become one: every box costs a pass over the frame's triangles, and every pixel
/// in one costs the painting of all that covers it.
class ChangedArea {
public:
    static constexpr int mostBoxes = 16;
    /// Beyond this share of the picture, painting it all costs no more than painting the boxes.
    static constexpr float mostShare = 0.8f;

    /// In a picture of `size` pixels, from (0, 0) to `size`, with nothing changed.
    explicit ChangedArea(Vec2i size);

    /// Adds the whole pixels that `box` touches, widened by `margin` pixels on each side.
    void Add(const Rect& box, float margin = 0);
    void AddAll();
    /// Everything that changed in another area of the same picture.
    void Add(const ChangedArea& other);

    bool IsEmpty() const { return boxes.empty(); }
    bool IsAll() const { return isAll; }
    /// Boxes that do not overlap; a single box of the whole picture once everything changed.
    std::span<const Rect> Boxes() const { return boxes; }

private:
    void Join(Rect box);
    void JoinCheapestPair();

    Rect whole;
    bool isAll = false;
    std::vector<Rect> boxes;
};

}
