#include "engine/render/Atlas.h"

#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brindlecove::Engine {

namespace {

/// Each bitmap is framed by a copy of its edge, so that smooth scaling never reaches its neighbour.
constexpr int margin = 1;
constexpr int largestShared = Atlas::sharedPageSize / 2;
constexpr int largestSide = 4096 - 2 * margin;
constexpr int whiteSize = 4;
constexpr int shelfStep = 8;

/// Sprites are rasterised at whole powers of the square root of two, so that a zoom needs few new bitmaps.
constexpr float stepsPerDoubling = 2;
constexpr int smallestStep = -8;
constexpr int largestStep = 6;
/// About as many pixels as can be rasterised in a few milliseconds.
constexpr std::int64_t pixelsPerFrame = 250'000;

int StepFor(float scale) {
    constexpr float tolerance = 0.02f;
    const float step = std::ceil(std::log2(scale) * stepsPerDoubling - tolerance);
    return step > smallestStep ? static_cast<int>(std::min<float>(step, largestStep)) : smallestStep;
}

Vec2i SizeAtStep(const Sprite& sprite, int step) {
    const Vec2 size = sprite.PixelSize();
    const float scale =
        std::min(std::exp2(static_cast<float>(step) / stepsPerDoubling), largestSide / std::max(size.x, size.y));
    return glm::max(Vec2i(glm::round(size * scale)), 1);
}

Bitmap WithMargin(const Bitmap& bitmap) {
    Bitmap framed(bitmap.width + 2 * margin, bitmap.height + 2 * margin);
    for (int row = 0; row < framed.height; ++row) {
        const Pixel* from = &bitmap.At(0, std::clamp(row - margin, 0, bitmap.height - 1));
        Pixel* to = std::fill_n(&framed.At(0, row), margin, from[0]);
        to = std::copy_n(from, bitmap.width, to);
        std::fill_n(to, margin, from[bitmap.width - 1]);
    }
    return framed;
}

std::optional<Vec2i> Reserve(Atlas::Page& page, Vec2i size) {
    auto shelf = std::ranges::find_if(page.shelves, [&](const Atlas::Page::Shelf& candidate) {
        const bool isSnug = size.y <= candidate.height && candidate.height <= size.y + size.y / 2 + shelfStep;
        return isSnug && candidate.used + size.x <= page.size.x;
    });
    if (shelf == page.shelves.end()) {
        const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
        const int height = (size.y + shelfStep - 1) / shelfStep * shelfStep;
        if (top + height > page.size.y)
            return std::nullopt;
        shelf = page.shelves.insert(shelf, {top, height, 0});
    }
    const Vec2i corner(shelf->used, shelf->top);
    shelf->used += size.x;
    return corner;
}

}

Atlas::Atlas(std::int64_t pixelBudget) : pixelBudget(pixelBudget) {}

void Atlas::BeginFrame(Quality quality) {
    KeepToBudget();
    ++frame;
    pixelsLeftToRasterise = quality == Quality::Exact ? std::numeric_limits<std::int64_t>::max() : pixelsPerFrame;
}

std::optional<Picture> Atlas::Find(PictureKey key) {
    const auto found = entries.find(key);
    if (found == entries.end())
        return std::nullopt;
    if (found->second.page)
        found->second.page->lastUsed = frame;
    return found->second.picture;
}

Picture Atlas::Add(PictureKey key, const Bitmap& bitmap) {
    return (entries[key] = Place(bitmap, std::max(bitmap.width, bitmap.height) > largestShared)).picture;
}

Picture Atlas::PictureOf(const Sprite& sprite, float scale) {
    const auto keyAt = [&](int step) { return PictureKey{sprite.PictureSourceId(), static_cast<std::uint64_t>(step)}; };
    const int wanted = StepFor(scale);

    // One step finer still shrinks cleanly.
    for (const int step : {wanted, wanted + 1})
        if (const auto picture = Find(keyAt(step)))
            return *picture;

    if (pixelsLeftToRasterise <= 0)
        for (int distance = 1; distance <= largestStep - smallestStep; ++distance)
            for (const int step : {wanted + distance, wanted - distance})
                if (const auto picture = Find(keyAt(step)))
                    return *picture;

    const Vec2i size = SizeAtStep(sprite, wanted);
    pixelsLeftToRasterise -= size.x * size.y;
    return Add(keyAt(wanted), sprite.Rasterise(size.x, size.y));
}

Picture Atlas::PictureOf(const LiveBitmap& live) {
    const Bitmap& bitmap = live.Current();
    if (bitmap.IsEmpty())
        return {};

    Entry& entry = entries[{live.Id(), 0}];
    if (entry.picture.width != bitmap.width || entry.picture.height != bitmap.height)
        entry = Place(bitmap, true);
    else if (entry.version != live.Version()) {
        entry.page->uploads.assign(1, {Vec2i(0), WithMargin(bitmap)});
        if (uploader)
            uploader(*entry.page);
    }
    entry.version = live.Version();
    entry.page->lastUsed = frame;
    return entry.picture;
}

Picture Atlas::WhiteOn(int page) const {
    const auto found = pages.find(page);
    if (found == pages.end() || !found->second.isShared)
        return {};
    return {page, whiteSize, whiteSize, Vec2(whiteSize / 2.0f) / Vec2(found->second.size), Vec2(0)};
}

std::int64_t Atlas::PixelCount() const {
    std::int64_t count = 0;
    for (const auto& [id, page] : pages)
        count += page.size.x * page.size.y;
    return count;
}

Atlas::Page& Atlas::AddPage(Vec2i size, bool isShared) {
    Page& page = pages[nextPage];
    page.id = nextPage++;
    page.size = size;
    page.isShared = isShared;
    if (isShared)
        page.uploads.push_back({*Reserve(page, Vec2i(whiteSize)), Bitmap(whiteSize, whiteSize, {255, 255, 255, 255})});
    return page;
}

Atlas::Entry Atlas::Place(const Bitmap& bitmap, bool alone) {
    if (bitmap.IsEmpty())
        return {};

    const Vec2i size(bitmap.width + 2 * margin, bitmap.height + 2 * margin);
    const auto put = [&](Page& page, Vec2i corner) {
        page.uploads.push_back({corner, WithMargin(bitmap)});
        page.lastUsed = frame;
        if (uploader)
            uploader(page);
        const Vec2 lowerLeft(corner.x + margin, corner.y + margin + bitmap.height);
        const Vec2 extent(bitmap.width, -bitmap.height);
        return Entry{{page.id, bitmap.width, bitmap.height, lowerLeft / Vec2(page.size), extent / Vec2(page.size)},
                     &page};
    };
    if (alone)
        return put(AddPage(size, false), Vec2i(0));

    // The newest page comes first: what appears together is then drawn together, and old pages can fall out of use.
    for (auto page = pages.rbegin(); page != pages.rend(); ++page)
        if (page->second.isShared)
            if (const auto corner = Reserve(page->second, size))
                return put(page->second, *corner);
    Page& page = AddPage(Vec2i(sharedPageSize), true);
    return put(page, *Reserve(page, size));
}

void Atlas::Drop(int page) {
    std::erase_if(entries, [&](const auto& entry) { return entry.second.picture.page == page; });
    pages.erase(page);
}

void Atlas::KeepToBudget() {
    while (PixelCount() > pixelBudget) {
        const Page& stalest =
            std::ranges::min_element(pages, {}, [](const auto& page) { return page.second.lastUsed; })->second;
        if (stalest.lastUsed == frame)
            break;
        Drop(stalest.id);
    }

    // A few pictures in use can hold on to pages that are otherwise stale. Dropping the oldest makes them move.
    if (PixelCount() > 2 * pixelBudget) {
        const auto oldest = std::ranges::find_if(pages, [](const auto& page) { return page.second.isShared; });
        if (oldest != pages.end())
            Drop(oldest->first);
    }
}

}
