#include "engine/render/CoveredArea.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

namespace Brindlecove::Engine {

namespace {

/// Pixels along a bucket's side. A larger bucket is looked at less often, but holds more rectangles' sides, and gives
/// up sooner in a crowd.
constexpr float bucketSize = 128;

Rect Intersection(const Rect& first, const Rect& second) {
    return {glm::max(first.min, second.min), glm::min(first.max, second.max)};
}

bool IsEmpty(const Rect& box) {
    return !(box.min.x < box.max.x && box.min.y < box.max.y);
}

using Cells = std::uint32_t;

template <std::size_t size>
constexpr auto cellBit = [] {
    std::array<Cells, size> bits{};
    for (std::size_t cell = 0; cell < size; ++cell)
        bits[cell] = Cells{1} << cell;
    return bits;
}();
constexpr Cells allCells = ~Cells{0};

/// All bits where a condition holds, and none where it does not.
Cells Where(bool condition) {
    return -static_cast<Cells>(condition);
}

/// Whether both hold, found without a branch.
bool Both(bool first, bool second) {
    return static_cast<bool>(static_cast<int>(first) & static_cast<int>(second));
}

// The loops below look at all the columns or rows, also those not in use, and take no branch: that is quicker than
// stopping at each step to decide where to look next.

/// The columns or rows that reach into the stretch between two lines.
template <std::size_t size>
Cells ReachingInto(const std::array<float, size>& starts, const std::array<float, size>& ends, float from, float to) {
    Cells cells = 0;
    for (std::size_t cell = 0; cell < size; ++cell)
        cells |= Where(Both(starts[cell]<to, ends[cell]> from)) & cellBit<size>[cell];
    return cells;
}

/// The columns or rows that lie within the stretch between two lines.
template <std::size_t size>
Cells Within(const std::array<float, size>& starts, const std::array<float, size>& ends, float from, float to) {
    Cells cells = 0;
    for (std::size_t cell = 0; cell < size; ++cell)
        cells |= Where(Both(starts[cell] >= from, ends[cell] <= to)) & cellBit<size>[cell];
    return cells;
}

/// The column or row that a line runs through, not along its side; none when there is none.
template <std::size_t size>
std::optional<std::size_t> Around(const std::array<float, size>& starts, const std::array<float, size>& ends,
                                  float line) {
    const Cells around = ReachingInto(starts, ends, line, line);
    return around != 0 ? std::optional(static_cast<std::size_t>(std::countr_zero(around))) : std::nullopt;
}

}

void CoveredArea::Reset(Vec2 size) {
    screen = {Vec2(0), size};
    count = glm::max(Vec2i(glm::ceil(size / bucketSize)), 1);
    buckets.resize(static_cast<std::size_t>(count.x) * static_cast<std::size_t>(count.y));

    open = 0;
    full = 0;
    isAnyCrowded = false;
    for (int y = 0; y < count.y; ++y)
        for (int x = 0; x < count.x; ++x) {
            const Vec2 corner = Vec2(x, y) * bucketSize;
            Bucket& bucket =
                buckets[static_cast<std::size_t>(y) * static_cast<std::size_t>(count.x) + static_cast<std::size_t>(x)];
            bucket.Clear(Intersection({corner, corner + bucketSize}, screen));
            (bucket.IsFull() ? full : open) += 1;
        }
}

void CoveredArea::Add(const Rect& rectangle) {
    const Rect onScreen = Intersection(rectangle, screen);
    if (open == 0 || IsEmpty(onScreen))
        return;
    Vec2i first;
    Vec2i end;
    BucketsOf(onScreen, first, end);
    for (int y = first.y; y < end.y; ++y)
        for (int x = first.x; x < end.x; ++x)
            if (Bucket& bucket = buckets[static_cast<std::size_t>(y) * static_cast<std::size_t>(count.x) +
                                         static_cast<std::size_t>(x)];
                !bucket.IsFull() && !bucket.IsCrowded()) {
                bucket.Add(onScreen);
                full += bucket.IsFull() ? 1 : 0;
                open -= bucket.IsFull() || bucket.IsCrowded() ? 1 : 0;
                isAnyCrowded = isAnyCrowded || bucket.IsCrowded();
            }
}

bool CoveredArea::TakesMore(const Rect& box) const {
    const Rect onScreen = Intersection(box, screen);
    if (open == 0 || IsEmpty(onScreen))
        return false;
    if (!isAnyCrowded)
        return true;
    Vec2i first;
    Vec2i end;
    BucketsOf(onScreen, first, end);
    for (int y = first.y; y < end.y; ++y)
        for (int x = first.x; x < end.x; ++x)
            if (const Bucket& bucket = buckets[static_cast<std::size_t>(y) * static_cast<std::size_t>(count.x) +
                                               static_cast<std::size_t>(x)];
                !bucket.IsFull() && !bucket.IsCrowded())
                return true;
    return false;
}

bool CoveredArea::Covers(const Rect& box) {
    return !IsEmpty(Intersection(box, screen)) && IsEmpty(Uncovered(box));
}

Rect CoveredArea::Uncovered(const Rect& box) {
    const Rect onScreen = Intersection(box, screen);
    if (IsEmpty(onScreen))
        return {onScreen.min, onScreen.min};
    // In a crowd, where every bucket has given up and none is full, all is seen.
    if (open == 0 && full == 0)
        return onScreen;
    Vec2i first;
    Vec2i end;
    BucketsOf(onScreen, first, end);
    constexpr float far = std::numeric_limits<float>::infinity();
    Rect uncovered{Vec2(far), Vec2(-far)};
    const auto look = [&](Vec2i at) {
        const Bucket& bucket = buckets[static_cast<std::size_t>(at.y) * static_cast<std::size_t>(count.x) +
                                       static_cast<std::size_t>(at.x)];
        const Rect part = Intersection(onScreen, bucket.Area());
        if (bucket.IsFull() || IsEmpty(part))
            return false;
        const Rect seen = bucket.Uncovered(part);
        uncovered = {glm::min(uncovered.min, seen.min), glm::max(uncovered.max, seen.max)};
        return uncovered == onScreen;
    };
    // The buckets at two opposite corners first: where both show their corners, all of the box is seen.
    const Vec2i last = end - 1;
    if (look(first) || (last != first && look(last)))
        return onScreen;
    for (int y = first.y; y < end.y; ++y)
        for (int x = first.x; x < end.x; ++x)
            if (const Vec2i at(x, y); at != first && at != last && look(at))
                return onScreen;
    return IsEmpty(uncovered) ? Rect{onScreen.min, onScreen.min} : uncovered;
}

void CoveredArea::BucketsOf(const Rect& box, Vec2i& first, Vec2i& end) const {
    // The box lies on the screen, where a bucket's number is the whole part of its position over a bucket's side.
    const auto bucket = [&](float at, int buckets) { return std::min(static_cast<int>(at / bucketSize), buckets - 1); };
    first = {bucket(box.min.x, count.x), bucket(box.min.y, count.y)};
    end = Vec2i(bucket(box.max.x, count.x), bucket(box.max.y, count.y)) + 1;
}

void CoveredArea::Bucket::Clear(const Rect& bucketArea) {
    area = bucketArea;
    isFull = IsEmpty(area);
    isCrowded = false;
    reached = {Vec2(far), Vec2(-far)};
    columns = 1;
    rows = 1;
    for (Lines* lines : {&columnStart, &columnEnd, &rowStart, &rowEnd})
        lines->fill(std::numeric_limits<float>::infinity());
    columnStart[0] = area.min.x;
    columnEnd[0] = area.max.x;
    rowStart[0] = area.min.y;
    rowEnd[0] = area.max.y;
    covered.fill(allCells);
    covered[0] = ~cellBit<mostCells>[0];
}

void CoveredArea::Bucket::Add(const Rect& rectangle) {
    const Rect part = Intersection(rectangle, area);
    if (isFull || isCrowded || IsEmpty(part))
        return;
    isCrowded = !CutColumns(part.min.x) || !CutColumns(part.max.x) || !CutRows(part.min.y) || !CutRows(part.max.y);
    if (isCrowded)
        return;
    const Cells inColumns = Within(columnStart, columnEnd, part.min.x, part.max.x);
    const Cells inRows = Within(rowStart, rowEnd, part.min.y, part.max.y);
    reached = {glm::min(reached.min, part.min), glm::max(reached.max, part.max)};
    Cells all = allCells;
    for (std::size_t column = 0; column < covered.size(); ++column) {
        covered[column] |= Where((inColumns & cellBit<mostCells>[column]) != 0) & inRows;
        all &= covered[column];
    }
    isFull = all == allCells;
}

bool CoveredArea::Bucket::CutColumns(float x) {
    const auto around = Around(columnStart, columnEnd, x);
    if (!around)
        return true;
    if (columns == mostCells)
        return false;
    const std::size_t cut = *around;
    const auto added = static_cast<std::size_t>(columns++);
    columnStart[added] = x;
    columnEnd[added] = columnEnd[cut];
    columnEnd[cut] = x;
    covered[added] = covered[cut];
    return true;
}

bool CoveredArea::Bucket::CutRows(float y) {
    const auto around = Around(rowStart, rowEnd, y);
    if (!around)
        return true;
    if (rows == mostCells)
        return false;
    const std::size_t cut = *around;
    const auto added = static_cast<std::size_t>(rows++);
    rowStart[added] = y;
    rowEnd[added] = rowEnd[cut];
    rowEnd[cut] = y;
    // Each column's new cell is as covered as the one that it was cut from.
    for (Cells& cells : covered)
        cells = (cells & ~cellBit<mostCells>[added]) |
                (Where((cells & cellBit<mostCells>[cut]) != 0) & cellBit<mostCells>[added]);
    return true;
}

Rect CoveredArea::Bucket::UncoveredCells(const Rect& box) const {
    const Cells inColumns = ReachingInto(columnStart, columnEnd, box.min.x, box.max.x);
    const Cells inRows = ReachingInto(rowStart, rowEnd, box.min.y, box.max.y);
    // Each column and row not in the box or wholly covered stands in with a line beyond all others.
    Lines left{};
    Lines right{};
    Cells seenRows = 0;
    for (std::size_t column = 0; column < covered.size(); ++column) {
        const Cells seenCells = ~covered[column] & inRows & Where((inColumns & cellBit<mostCells>[column]) != 0);
        left[column] = seenCells != 0 ? columnStart[column] : far;
        right[column] = seenCells != 0 ? columnEnd[column] : -far;
        seenRows |= seenCells;
    }
    Lines bottom{};
    Lines top{};
    for (std::size_t row = 0; row < covered.size(); ++row) {
        const bool isOpen = (seenRows & cellBit<mostCells>[row]) != 0;
        bottom[row] = isOpen ? rowStart[row] : far;
        top[row] = isOpen ? rowEnd[row] : -far;
    }
    const Rect seen{{std::ranges::min(left), std::ranges::min(bottom)},
                    {std::ranges::max(right), std::ranges::max(top)}};
    return Intersection(seen, box);
}

}
