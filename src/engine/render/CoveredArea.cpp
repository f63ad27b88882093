#include "engine/render/CoveredArea.h"

#include <algorithm>
#include <cmath>

namespace Brindlecove::Engine {

namespace {

/// Pixels along a bucket's side: a tile on a large screen spans one or two.
constexpr float bucketSize = 64;

Rect Intersection(const Rect& first, const Rect& second) {
    return {glm::max(first.min, second.min), glm::min(first.max, second.max)};
}

bool IsEmpty(const Rect& box) {
    return !(box.min.x < box.max.x && box.min.y < box.max.y);
}

bool Contains(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

}

void CoveredArea::Reset(Vec2 size) {
    screen = {Vec2(0), size};
    const Vec2i count = glm::max(Vec2i(glm::ceil(size / bucketSize)), 1);
    columns = count.x;
    buckets.resize(static_cast<std::size_t>(count.x) * count.y);
    for (std::vector<int>& bucket : buckets)
        bucket.clear();
    rectangles.clear();
    lastSeen.clear();
    search = 0;
}

void CoveredArea::Add(const Rect& rectangle) {
    const Rect onScreen = Intersection(rectangle, screen);
    if (IsEmpty(onScreen))
        return;
    const int id = static_cast<int>(rectangles.size());
    rectangles.push_back(onScreen);
    lastSeen.push_back(search);
    Vec2i first;
    Vec2i end;
    BucketsOf(onScreen, first, end);
    for (int y = first.y; y < end.y; ++y)
        for (int x = first.x; x < end.x; ++x)
            Bucket({x, y}).push_back(id);
}

bool CoveredArea::Covers(const Rect& box) {
    return !IsEmpty(Intersection(box, screen)) && IsEmpty(Uncovered(box));
}

Rect CoveredArea::Uncovered(const Rect& box) {
    const Rect onScreen = Intersection(box, screen);
    const Rect nothing{onScreen.min, onScreen.min};
    if (IsEmpty(onScreen))
        return nothing;
    FindNear(onScreen);
    if (std::ranges::any_of(near, [&](int id) { return Contains(rectangles[static_cast<std::size_t>(id)], onScreen); }))
        return nothing;

    // Between two neighbouring left or right edges, each rectangle reaches across the whole stretch or not at all.
    edges.assign({onScreen.min.x, onScreen.max.x});
    for (const int id : near) {
        const Rect& rectangle = rectangles[static_cast<std::size_t>(id)];
        for (const float x : {rectangle.min.x, rectangle.max.x})
            if (x > onScreen.min.x && x < onScreen.max.x)
                edges.push_back(x);
    }
    std::ranges::sort(edges);
    const auto repeated = std::ranges::unique(edges);
    edges.erase(repeated.begin(), repeated.end());
    std::optional<Rect> uncovered;
    for (std::size_t edge = 0; edge + 1 < edges.size(); ++edge) {
        const std::optional<Vec2> span = UncoveredSpan(edges[edge], edges[edge + 1], onScreen);
        if (!span)
            continue;
        const Rect part{{edges[edge], span->x}, {edges[edge + 1], span->y}};
        uncovered = uncovered ? Rect{glm::min(uncovered->min, part.min), glm::max(uncovered->max, part.max)} : part;
    }
    return uncovered.value_or(nothing);
}

void CoveredArea::BucketsOf(const Rect& box, Vec2i& first, Vec2i& end) const {
    const Vec2i count(columns, static_cast<int>(buckets.size()) / columns);
    first = glm::clamp(Vec2i(glm::floor(box.min / bucketSize)), Vec2i(0), count - 1);
    end = glm::clamp(Vec2i(glm::floor(box.max / bucketSize)) + 1, Vec2i(1), count);
}

void CoveredArea::FindNear(const Rect& box) {
    ++search;
    near.clear();
    Vec2i first;
    Vec2i end;
    BucketsOf(box, first, end);
    for (int y = first.y; y < end.y; ++y)
        for (int x = first.x; x < end.x; ++x)
            for (const int id : Bucket({x, y})) {
                std::uint32_t& seen = lastSeen[static_cast<std::size_t>(id)];
                if (seen != search && rectangles[static_cast<std::size_t>(id)].Overlaps(box))
                    near.push_back(id);
                seen = search;
            }
}

std::optional<Vec2> CoveredArea::UncoveredSpan(float left, float right, const Rect& box) {
    spans.clear();
    for (const int id : near) {
        const Rect& rectangle = rectangles[static_cast<std::size_t>(id)];
        if (rectangle.min.x <= left && rectangle.max.x >= right)
            spans.emplace_back(rectangle.min.y, rectangle.max.y);
    }
    std::ranges::sort(spans, {}, [](Vec2 span) { return span.x; });
    std::optional<Vec2> uncovered;
    const auto gap = [&](float from, float to) { uncovered = Vec2(uncovered ? uncovered->x : from, to); };
    float reach = box.min.y;
    for (const Vec2& span : spans) {
        if (span.x >= box.max.y)
            break;
        if (span.x > reach)
            gap(reach, span.x);
        reach = std::max(reach, span.y);
    }
    if (reach < box.max.y)
        gap(reach, box.max.y);
    return uncovered;
}

}
