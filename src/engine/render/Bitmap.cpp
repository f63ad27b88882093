/*
 * Fills and examines bitmaps in memory, writes them out as PNG, and gives picture sources their
 * numbers. A live bitmap draws its number once, when it is made, and raises its version with each
 * replacement, so that the pair tells whether a copy made earlier is out of date.
 */
#include "engine/render/Bitmap.h"

#include "engine/core/Log.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>

namespace Brindlecove::Engine {

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

// A bitmap without pixels counts as opaque, since nothing in it fails the test.
bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel.a == 255; });
}

Rect Bitmap::LargestOpaqueRect() const {
    // Row by row, the opaque pixels above each column make a histogram, whose largest rectangle a stack finds.
    std::vector<int> heights(static_cast<std::size_t>(width) + 1, 0);
    // Columns whose rectangles can still grow to the right, their heights rising from bottom to
    // top.
    std::vector<int> open;
    Rect best{Vec2(0), Vec2(0)};
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column)
            heights[static_cast<std::size_t>(column)] =
                At(column, row).a == 255 ? heights[static_cast<std::size_t>(column)] + 1 : 0;
        open.clear();
        // The extra last column has height 0 and so closes every rectangle still open. With
        // heights 2, 1, 2, column 1 closes a rectangle of area 2; the extra column closes another
        // of 2, then the one of height 1 across all three columns, which wins with 3.
        for (int column = 0; column <= width; ++column) {
            while (!open.empty() &&
                   heights[static_cast<std::size_t>(open.back())] >= heights[static_cast<std::size_t>(column)]) {
                const int tall = heights[static_cast<std::size_t>(open.back())];
                open.pop_back();
                const int left = open.empty() ? 0 : open.back() + 1;
                const Rect found{Vec2(left, row + 1 - tall), Vec2(column, row + 1)};
                if (found.Width() * found.Height() > best.Width() * best.Height())
                    best = found;
            }
            open.push_back(column);
        }
    }
    return best;
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
    // The surface only borrows the pixels, and saving does not write to them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                           width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved)
        Log::Error("Could not write {}: {}", path.string(), SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

LiveBitmap::LiveBitmap() : id(NewPictureSourceId()) {}

void LiveBitmap::Set(Bitmap next) {
    bitmap = std::move(next);
    ++version;
}

std::uint64_t NewPictureSourceId() {
    static std::atomic<std::uint64_t> last = 0;
    // Counting up atomically keeps numbers distinct across threads; the first is 1.
    return ++last;
}

}
