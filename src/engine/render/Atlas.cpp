#include "engine/render/Atlas.h"

#include "engine/render/Sprite.h"
#include "engine/render/Svg.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>
#include <thread>
#include <utility>

namespace Brindlecove::Engine {

namespace {

/// Each bitmap is framed by a copy of its edge, so that smooth scaling never reaches its neighbour.
constexpr int margin = 1;
constexpr int largestSide = 4096 - 2 * margin;
constexpr int whiteSize = 4;
/// A shared page's texture starts with this many rows.
constexpr int smallestRows = 64;

/// Sprites are rasterised at whole powers of the square root of two, so that a zoom needs few new bitmaps.
constexpr float stepsPerDoubling = 2;
constexpr int smallestStep = -8;
constexpr int largestStep = 6;
/// About as many pixels as can be rasterised in a few milliseconds.
constexpr std::int64_t pixelsPerFrame = 250'000;
/// A scene's first frame can have a few million pixels to rasterise. Parts of this size spread them over threads, and
/// each batch is uploaded before the next is drawn, so that few bitmaps wait in memory at once.
constexpr std::int64_t pixelsPerPart = 65'536;
constexpr std::int64_t pixelsPerBatch = 1'048'576;
constexpr unsigned mostThreads = 8;
/// Where a sprite's part on screen is kept, beside its steps.
constexpr std::uint64_t screenPartVariant = std::uint64_t{1} << 32;
/// Small bitmaps are framed here, where it costs less than drawing the frame in nine pieces.
constexpr std::int64_t pixelsToFrameLater = 65'536;

std::int64_t Area(Vec2i size) {
    return std::int64_t{size.x} * size.y;
}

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

/// Beyond this size a bitmap is seldom a tile, and searching it for opaque pixels would slow the first picture.
constexpr std::int64_t mostPixelsToSearch = 512 * 512;

/// The part of the bitmap, between two points of the picture from its lower-left corner, where smooth scaling samples
/// opaque pixels alone. Inside the bitmap a sample reaches half a pixel beyond its point, and its point may stray a
/// little; at the bitmap's edges, the frame repeats the pixels.
Rect OpaquePart(const Bitmap& bitmap) {
    if (bitmap.IsOpaque())
        return {Vec2(0), Vec2(1)};
    if (Area({bitmap.width, bitmap.height}) > mostPixelsToSearch)
        return {Vec2(0), Vec2(0)};
    const Rect pixels = bitmap.LargestOpaqueRect();
    const Vec2 size(bitmap.width, bitmap.height);
    const Vec2 inner(1);
    const Vec2 min = glm::mix(pixels.min + inner, Vec2(0), glm::equal(pixels.min, Vec2(0)));
    const Vec2 max = glm::mix(pixels.max - inner, size, glm::equal(pixels.max, size));
    if (min.x >= max.x || min.y >= max.y)
        return {Vec2(0), Vec2(0)};
    return {Vec2(min.x, size.y - max.y) / size, Vec2(max.x, size.y - min.y) / size};
}

using Ledge = Atlas::Page::Ledge;

/// The top of the stretch of `width` columns from `first` on, or none when they run past the page's edge.
std::optional<int> TopOver(std::span<const Ledge> skyline, std::size_t first, int width) {
    const int right = skyline[first].left + width;
    int top = 0;
    for (std::size_t ledge = first; ledge < skyline.size() && skyline[ledge].left < right; ++ledge)
        top = std::max(top, skyline[ledge].top);
    const Ledge& last = skyline.back();
    return right <= last.left + last.width ? std::optional(top) : std::nullopt;
}

/// The skyline once a bitmap stands at `corner`, which is where a ledge begins.
void Raise(std::vector<Ledge>& skyline, Vec2i corner, Vec2i size) {
    const int right = corner.x + size.x;
    auto first = std::ranges::find(skyline, corner.x, &Ledge::left);
    auto last = first;
    while (last != skyline.end() && last->left + last->width <= right)
        ++last;
    if (last != skyline.end() && last->left < right) {
        last->width -= right - last->left;
        last->left = right;
    }
    first = skyline.insert(skyline.erase(first, last), {corner.x, corner.y + size.y, size.x});
    if (const auto next = first + 1; next != skyline.end() && next->top == first->top) {
        first->width += next->width;
        skyline.erase(next);
    }
    if (first != skyline.begin() && (first - 1)->top == first->top) {
        (first - 1)->width += first->width;
        skyline.erase(first);
    }
}

/// The highest place where the bitmap fits: bitmaps of mixed sizes, in any order, leave little room unused.
std::optional<Vec2i> Reserve(Atlas::Page& page, Vec2i size) {
    std::optional<Vec2i> best;
    for (std::size_t first = 0; first < page.skyline.size(); ++first) {
        const std::optional<int> top = TopOver(page.skyline, first, size.x);
        if (top && *top + size.y <= page.size.y && (!best || *top < best->y))
            best = Vec2i(page.skyline[first].left, *top);
    }
    if (best)
        Raise(page.skyline, *best, size);
    return best;
}

/// The fewest rows, a power of two, that reach down to `bottom`.
int RowsFor(int bottom, int most) {
    int rows = smallestRows;
    while (rows < bottom)
        rows *= 2;
    return std::min(rows, most);
}

}

Atlas::Atlas(std::int64_t pixelBudget) : pixelBudget(pixelBudget) {}

void Atlas::BeginFrame(Quality quality) {
    RasteriseWaiting();
    DropHiddenParts();
    KeepToBudget();
    ++frame;
    // An answer marked its page as used in the frame that it was given in.
    Forget();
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
    Forget();
    return (entries[key] = Place(bitmap, std::max(bitmap.width, bitmap.height) > largestShared)).picture;
}

Picture Atlas::PictureOf(const Sprite& sprite, float scale) {
    const std::uint64_t source = sprite.PictureSourceId();
    constexpr std::uint64_t spread = 0x9e3779b97f4a7c15;
    constexpr int indexBits = std::countr_zero(answerCount);
    Answer& answer = answers[((source ^ std::bit_cast<std::uint32_t>(scale)) * spread) >>
                             (std::numeric_limits<std::uint64_t>::digits - indexBits)];
    if (answer.valid == answersValid && answer.source == source && answer.scale == scale)
        return answer.picture;
    const Picture picture = SearchPictureOf(sprite, scale);
    answer = {source, scale, answersValid, picture};
    return picture;
}

Picture Atlas::SearchPictureOf(const Sprite& sprite, float scale) {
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

    return Wait(keyAt(wanted), sprite, SizeAtStep(sprite, wanted), Svg::wholePicture);
}

std::optional<Picture> Atlas::OnScreenPartOf(const Sprite& sprite, Vec2i size, const Rect& part, Vec2i screen) {
    const int longest = std::max(size.x, size.y);
    if (longest <= largestShared || longest > largestSide || std::min(size.x, size.y) < 1)
        return std::nullopt;
    const PictureKey key{sprite.PictureSourceId(), screenPartVariant};
    ScreenPart& shown = screenParts.try_emplace(key.source, ScreenPart{size, part, screen}).first->second;
    if (shown.moves)
        return std::nullopt;
    if (shown.size != size || shown.part != part || shown.screen != screen) {
        // Another copy of the sprite holds the part in this frame.
        if (shown.used == frame)
            return std::nullopt;
        if (const auto old = entries.find(key); old != entries.end())
            Drop(old->second.picture.page);
        // On a screen that kept its size, the sprite or the camera moves, and a part rasterised anew each time would
        // cost more than it saves: its steps serve from now on. A screen of a new size has a new part.
        shown = {size, part, screen, frame, shown.screen == screen};
        if (shown.moves)
            return std::nullopt;
    }
    shown.used = frame;
    if (const auto picture = Find(key))
        return picture;
    DropUnusedSteps(sprite);
    return Wait(key, sprite, size, part);
}

void Atlas::DropHiddenParts() {
    for (const auto& [source, shown] : screenParts)
        if (const auto part = entries.find({source, screenPartVariant}); part != entries.end() && shown.used < frame)
            Drop(part->second.picture.page);
}

void Atlas::DropUnusedSteps(const Sprite& sprite) {
    for (int step = smallestStep; step <= largestStep; ++step) {
        const auto found = entries.find({sprite.PictureSourceId(), static_cast<std::uint64_t>(step)});
        if (found != entries.end() && found->second.page && !found->second.page->isShared &&
            found->second.page->lastUsed != frame)
            Drop(found->second.picture.page);
    }
}

Picture Atlas::Wait(PictureKey key, const Sprite& sprite, Vec2i size, const Rect& part) {
    Forget();
    pixelsLeftToRasterise -= Area(size);
    Vec2i corner;
    const Entry& entry = entries[key] = Book(size, std::max(size.x, size.y) > largestShared, corner);
    waiting.push_back({&sprite, key, entry.page->id, corner, size, part});
    return entry.picture;
}

void Atlas::RasteriseWaiting() {
    for (std::size_t first = 0; first < waiting.size();) {
        std::size_t end = first + 1;
        for (std::int64_t pixels = Area(waiting[first].size);
             end < waiting.size() && pixels + Area(waiting[end].size) <= pixelsPerBatch; ++end)
            pixels += Area(waiting[end].size);
        RasteriseAll(std::span(waiting).subspan(first, end - first));
        first = end;
    }
    waiting.clear();
}

void Atlas::RasteriseAll(std::span<const Waiting> batch) {
    struct Part {
        std::size_t bitmap;
        int first, count;
    };
    std::vector<Bitmap> bitmaps;
    std::vector<Part> parts;
    std::int64_t pixels = 0;
    for (const Waiting& sprite : batch) {
        const int rows = static_cast<int>(std::max<std::int64_t>(1, pixelsPerPart / sprite.size.x));
        for (int first = 0; first < sprite.size.y; first += rows)
            parts.push_back({bitmaps.size(), first, std::min(rows, sprite.size.y - first)});
        bitmaps.emplace_back(sprite.size.x, sprite.size.y);
        pixels += Area(sprite.size);
    }

    // A fault is logged on this thread, where the sprite is rasterised once more for it.
    std::vector<std::atomic<bool>> failed(bitmaps.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t part = next++; part < parts.size(); part = next++) {
            const auto& [bitmap, first, count] = parts[part];
            try {
                batch[bitmap].sprite->RasteriseRows(bitmaps[bitmap], first, count, batch[bitmap].part);
            } catch (const std::exception&) {
                failed[bitmap] = true;
            }
        }
    };
    const unsigned threads =
        pixels < 2 * pixelsPerPart ? 1 : std::clamp(std::thread::hardware_concurrency(), 1u, mostThreads);
    {
        std::vector<std::jthread> helpers;
        for (unsigned helper = 1; helper < std::min<std::size_t>(threads, parts.size()); ++helper)
            helpers.emplace_back(work);
        work();
    }

    for (std::size_t index = 0; index < batch.size(); ++index) {
        const Waiting& sprite = batch[index];
        Bitmap& bitmap = bitmaps[index];
        if (failed[index])
            bitmap = sprite.sprite->Rasterise(sprite.size.x, sprite.size.y, sprite.part);
        else
            Svg::FinishRows(bitmap);
        // A sprite that cannot be drawn keeps its place, clear.
        if (bitmap.IsEmpty())
            bitmap = Bitmap(sprite.size.x, sprite.size.y);
        if (const auto entry = entries.find(sprite.key);
            entry != entries.end() && entry->second.picture.page == sprite.page) {
            entry->second.picture.opaquePart = OpaquePart(bitmap);
            Forget();
        }
        Put(pages.at(sprite.page), sprite.corner, std::exchange(bitmap, {}));
    }
}

Picture Atlas::PictureOf(const LiveBitmap& live) {
    const Bitmap& bitmap = live.Current();
    if (bitmap.IsEmpty())
        return {};

    const PictureKey key{live.Id(), 0};
    const auto old = entries.find(key);
    if (old == entries.end() || old->second.picture.width != bitmap.width ||
        old->second.picture.height != bitmap.height) {
        // Placing it can drop its old page, and the entry with it.
        const Entry placed = Place(bitmap, true);
        entries[key] = placed;
        Forget();
    }
    Entry& entry = entries[key];
    if (entry.version != live.Version()) {
        entry.page->uploads.clear();
        Put(*entry.page, Vec2i(0), bitmap);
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
        count += std::int64_t{page.size.x} * page.rows;
    return count;
}

Atlas::Page& Atlas::AddPage(Vec2i size, bool isShared) {
    // A scene's first frame can add a whole scene's pages before the next frame lets the last scene's go, so stale
    // pages make room here already. Those that the last frame drew may still be drawn in this one.
    while (!pages.empty() && PixelCount() + Area(size) > pixelBudget) {
        const Page& stalest =
            std::ranges::min_element(pages, {}, [](const auto& page) { return page.second.lastUsed; })->second;
        if (stalest.lastUsed + 1 >= frame)
            break;
        Drop(stalest.id);
    }

    Page& page = pages[nextPage];
    page.id = nextPage++;
    page.size = size;
    page.rows = isShared ? smallestRows : size.y;
    page.skyline = {{0, 0, size.x}};
    page.isShared = isShared;
    if (isShared)
        page.uploads.push_back({*Reserve(page, Vec2i(whiteSize)), Bitmap(whiteSize, whiteSize, {255, 255, 255, 255})});
    return page;
}

Atlas::Entry Atlas::Book(Vec2i size, bool alone, Vec2i& corner) {
    const Vec2i framed = size + 2 * margin;
    const auto book = [&](Page& page, Vec2i at) {
        corner = at;
        page.lastUsed = frame;
        page.rows = std::max(page.rows, RowsFor(at.y + framed.y, page.size.y));
        const Vec2 lowerLeft(at.x + margin, at.y + margin + size.y);
        const Vec2 extent(size.x, -size.y);
        return Entry{{page.id, size.x, size.y, lowerLeft / Vec2(page.size), extent / Vec2(page.size)}, &page};
    };
    if (alone)
        return book(AddPage(framed, false), Vec2i(0));

    // The newest page comes first: what appears together is then drawn together, and old pages can fall out of use.
    for (auto page = pages.rbegin(); page != pages.rend(); ++page)
        if (page->second.isShared)
            if (const auto at = Reserve(page->second, framed))
                return book(page->second, *at);
    Page& page = AddPage(Vec2i(sharedPageSize), true);
    return book(page, *Reserve(page, framed));
}

void Atlas::Put(Page& page, Vec2i corner, Bitmap bitmap) {
    if (Area({bitmap.width, bitmap.height}) < pixelsToFrameLater)
        page.uploads.push_back({corner, WithMargin(bitmap)});
    else
        page.uploads.push_back({corner, std::move(bitmap), true});
    if (uploader)
        uploader(page);
}

Atlas::Entry Atlas::Place(const Bitmap& bitmap, bool alone) {
    if (bitmap.IsEmpty())
        return {};
    Vec2i corner;
    const Entry entry = Book({bitmap.width, bitmap.height}, alone, corner);
    Put(*entry.page, corner, bitmap);
    return entry;
}

void Atlas::Drop(int page) {
    Forget();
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
