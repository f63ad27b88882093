/*
 * Gathers changed boxes, clipped to the picture and rounded out to whole pixels, into a short list
 * without overlaps. Each new box is first joined with those it meets; then the list is cut back if
 * too long, and given up for the whole picture if it covers too much. Once that happens, further
 * boxes change nothing.
 */
#include "engine/render/ChangedArea.h"

#include <cmath>
#include <limits>

namespace Brindlecove::Engine {

namespace {

float Area(const Rect& box) {
    return box.Width() * box.Height();
}

Rect Union(const Rect& first, const Rect& second) {
    return {glm::min(first.min, second.min), glm::max(first.max, second.max)};
}

/// The pixels that joining two boxes would paint for neither.
float Waste(const Rect& first, const Rect& second) {
    // Below zero when the boxes overlap enough. Two unit boxes that touch at a corner waste 4 - 1
    // - 1 = 2.
    return Area(Union(first, second)) - Area(first) - Area(second);
}

bool Overlap(const Rect& first, const Rect& second) {
    return first.min.x < second.max.x && second.min.x < first.max.x && first.min.y < second.max.y &&
           second.min.y < first.max.y;
}

bool Touch(const Rect& first, const Rect& second) {
    return first.min.x <= second.max.x && second.min.x <= first.max.x && first.min.y <= second.max.y &&
           second.min.y <= first.max.y;
}

}

ChangedArea::ChangedArea(Vec2i size) : whole{Vec2(0), Vec2(size)} {}

void ChangedArea::Add(const Rect& box, float margin) {
    if (isAll)
        return;
    // Rounded outwards: a side from 2.3 to 4.1 becomes 2 to 5, and with a margin of 1 it becomes 1
    // to 6.
    const Vec2 min = glm::max(glm::floor(box.min - margin), whole.min);
    const Vec2 max = glm::min(glm::ceil(box.max + margin), whole.max);
    // Also turns away every box in a picture without area, so the share below never divides by
    // zero.
    if (min.x >= max.x || min.y >= max.y)
        return;
    Join({min, max});
    // One joining is enough, as a call adds at most one box to the list.
    if (static_cast<int>(boxes.size()) > mostBoxes)
        JoinCheapestPair();

    float share = 0;
    // The boxes do not overlap, so no pixel is counted twice.
    for (const Rect& each : boxes)
        share += Area(each) / Area(whole);
    if (share > mostShare)
        AddAll();
}

void ChangedArea::AddAll() {
    isAll = true;
    boxes.assign(1, whole);
}

void ChangedArea::Add(const ChangedArea& other) {
    if (other.isAll)
        AddAll();
    for (const Rect& box : other.boxes)
        Add(box);
}

void ChangedArea::Join(Rect box) {
    // A joined box can reach others that the parts did not.
    for (auto other = boxes.begin(); other != boxes.end();) {
        if (Overlap(*other, box) || (Touch(*other, box) && Waste(*other, box) <= 0)) {
            box = Union(box, *other);
            boxes.erase(other);
            // Start over: the grown box may now meet one that was passed before, and erasing has
            // made the iterator invalid.
            other = boxes.begin();
        } else {
            ++other;
        }
    }
    boxes.push_back(box);
}

void ChangedArea::JoinCheapestPair() {
    float leastWaste = std::numeric_limits<float>::infinity();
    std::size_t first = 0;
    std::size_t second = 1;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const float waste = Waste(boxes[i], boxes[j]);
            if (waste < leastWaste) {
                leastWaste = waste;
                first = i;
                second = j;
            }
        }
    }
    const Rect joined = Union(boxes[first], boxes[second]);
    // The later one goes first, so that `first` still points at the right box.
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(first));
    // Through `Join` again, since the union may overlap boxes that neither part did.
    Join(joined);
}

}
