#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"
#include "engine/render/Svg.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace Brindlecove::Engine {

class Sprite;

/// Packs the bitmaps that are being drawn into a few large pages, so that many can be drawn in one call.
///
/// It only keeps the books: the `Painter` holds a texture for each page and takes the new pixels from here, as soon as
/// they are placed when it has asked to be told. When the pages outgrow their budget, those that have gone unused for
/// longest are dropped.
class Atlas {
public:
    /// A shared page's width, and the most rows that its texture grows to: fewer, larger pages draw in fewer calls.
    static constexpr int sharedPageSize = 1024;
    /// The largest side of a bitmap that shares a page.
    static constexpr int largestShared = sharedPageSize / 2;
    /// About 24 MiB of textures, more than a scene draws. Beyond it, pages that the last frame did not draw are let go.
    static constexpr std::int64_t defaultBudget = std::int64_t{6} * sharedPageSize * sharedPageSize;

    /// Pixels that have yet to reach a page's texture.
    struct Upload {
        Vec2i corner;
        Bitmap bitmap;
        /// A large bitmap comes without the frame that copies its edge, to spare a copy of it in memory: the frame is
        /// for the uploader to draw, one pixel wide, with its corner at `corner`.
        bool needsFrame = false;
    };

    struct Page {
        /// Where what is placed on the page reaches down to, over a stretch of columns.
        struct Ledge {
            int left, top, width;
        };

        int id = 0;
        /// The size that places on the page are measured against.
        Vec2i size{0};
        /// The rows of `size` that its texture holds. A shared page's texture grows as it fills, in powers of two so
        /// that places measured against `size` scale exactly, and a scene with few pictures holds no empty rows.
        int rows = 0;
        /// A large or changing bitmap has a page to itself.
        bool isShared = false;
        std::uint64_t lastUsed = 0;
        /// From the left, without gaps, across the whole width.
        std::vector<Ledge> skyline;
        std::vector<Upload> uploads;
    };

    /// Whether a frame may show a sprite at another scale for a moment, when there is much to rasterise.
    enum class Quality { Exact, KeepFrameRate };

    explicit Atlas(std::int64_t pixelBudget = defaultBudget);

    /// Pictures that were handed out before this call may no longer be used.
    void BeginFrame(Quality quality = Quality::Exact);
    /// Sprites only get their places while a frame is drawn; here they are rasterised, all at once on several threads,
    /// and handed to the uploader. It is done at the latest in the next `BeginFrame`, but the sprites must still be
    /// there then.
    void RasteriseWaiting();

    std::optional<Picture> Find(PictureKey key);
    Picture Add(PictureKey key, const Bitmap& bitmap);
    /// The sprite with at least `scale` bitmap pixels to each of its own.
    Picture PictureOf(const Sprite& sprite, float scale);
    Picture PictureOf(const LiveBitmap& live);
    /// The part of a large sprite that lies on the screen, pixel for pixel, `size` pixels large: `part` is measured as
    /// for `Svg::Rasterise`. A large sprite that stays, such as a sky, then holds no pixels beyond the screen's edge,
    /// and none to be scaled down. None for a small sprite, for one that shows more than once, and for one that has
    /// moved on a screen of the same size: `PictureOf` serves those better than a new bitmap each time.
    std::optional<Picture> OnScreenPartOf(const Sprite& sprite, Vec2i size, const Rect& part, Vec2i screen);
    /// A white spot on that page, with which plain colour can join its batch; empty when the page has none.
    Picture WhiteOn(int page) const;

    std::map<int, Page>& Pages() { return pages; }
    /// Hands each page to `uploader` as soon as it has new pixels, so that they need not wait in memory for the next
    /// picture; it is expected to clear the page's uploads.
    void SetUploader(std::function<void(Page&)> uploader) { this->uploader = std::move(uploader); }
    std::int64_t PixelCount() const;

private:
    struct Entry {
        Picture picture;
        Page* page = nullptr;
        std::uint64_t version = 0;
    };

    struct KeyHash {
        std::size_t operator()(PictureKey key) const { return key.source * 0x9e3779b97f4a7c15 + key.variant; }
    };

    /// A sprite's place, booked for a bitmap that is still to be rasterised.
    struct Waiting {
        const Sprite* sprite = nullptr;
        PictureKey key;
        int page = 0;
        Vec2i corner{0};
        Vec2i size{0};
        Rect part = Svg::wholePicture;
    };

    /// What a large sprite showed of itself on a screen of that size.
    struct ScreenPart {
        Vec2i size{0};
        Rect part;
        Vec2i screen{0};
        std::uint64_t used = 0;
        bool moves = false;
    };

    Page& AddPage(Vec2i size, bool isShared);
    /// Room for a bitmap of this size; `corner` is where its framed copy goes on the page.
    Entry Book(Vec2i size, bool alone, Vec2i& corner);
    void Put(Page& page, Vec2i corner, Bitmap bitmap);
    Entry Place(const Bitmap& bitmap, bool alone);
    /// `PictureOf` without the answers given before.
    Picture SearchPictureOf(const Sprite& sprite, float scale);
    /// Books the sprite's part for rasterising.
    Picture Wait(PictureKey key, const Sprite& sprite, Vec2i size, const Rect& part);
    /// Lets go of the sprite's bitmaps on pages of their own that this frame does not draw.
    void DropUnusedSteps(const Sprite& sprite);
    /// Lets go of the parts on screen that the last frame did not draw: they are soon made again, if they show again.
    void DropHiddenParts();
    void RasteriseAll(std::span<const Waiting> batch);
    void Drop(int page);
    void KeepToBudget();
    /// Whatever `PictureOf` answered before no longer holds.
    void Forget() { ++answersValid; }

    /// What `PictureOf` answered for a sprite at a scale, while no entry has changed since: a frame draws the same
    /// pictures many times over, each tile of a map and each of a crowd, and the search costs more than the drawing.
    struct Answer {
        std::uint64_t source = 0;
        float scale = 0;
        std::uint64_t valid = 0;
        Picture picture;
    };
    static constexpr std::size_t answerCount = 256;

    std::int64_t pixelBudget;
    std::int64_t pixelsLeftToRasterise = 0;
    std::uint64_t frame = 0;
    int nextPage = 0;
    std::map<int, Page> pages;
    std::unordered_map<PictureKey, Entry, KeyHash> entries;
    std::vector<Waiting> waiting;
    std::unordered_map<std::uint64_t, ScreenPart> screenParts;
    std::function<void(Page&)> uploader;
    std::array<Answer, answerCount> answers{};
    std::uint64_t answersValid = 1;
};

}
