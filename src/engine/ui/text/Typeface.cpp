/*
 * Opens a font through SDL_ttf and turns its characters into measures and coverage bitmaps. The
 * font is held twice, once at a fixed large size for measuring and once at the size last drawn, so
 * that drawing never disturbs a measure. Rasterise renders a character, cuts it to its ink and
 * places it relative to the pen; Thickened then works on such a bitmap alone, without the font.
 * Advance fills a cache and Rasterise may resize the drawing font, so neither is const.
 */
#include "engine/ui/text/Typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace Brindlecove::Engine {

namespace {

// The library reports whole pixels, so measures are taken at a size where the rounding does not show.
constexpr int measuringSize = 1024;
constexpr float opaque = 255;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The pitch counts bytes and may include padding, so the row is found on a byte pointer before its
// pixels are read as 32-bit values. The final cast drops whatever lies above the alpha bits.
std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift);
}

// The smallest box around the pixels whose alpha is not 0. Without ink, `right` stays 0 and the
// box is empty. `bottom` needs no max, because the rows are visited downwards.
SDL_Rect InkBounds(const SDL_Surface& surface) {
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right > left ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

}

GlyphBitmap GlyphBitmap::Thickened(float radius) const {
    if (coverage.empty())
        return {};
    const int reach = static_cast<int>(std::ceil(radius));
    // With a radius of 1.5 the reach is 2: a 10 × 12 bitmap becomes 14 × 16, `left` drops by 2,
    // and `top`, which counts upwards, rises by 2.
    GlyphBitmap result{width + 2 * reach, height + 2 * reach, left - reach, top + reach, {}};
    result.coverage.resize(result.width * result.height);

    const auto isSolid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && coverage[y * width + x] == opaque;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float ink = coverage[y * width + x] / opaque;
            if (ink == 0)
                continue;
            // Only the rim needs a whole disc. A partly covered pixel lies that much further inside the true edge.
            const bool inside = isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1);
            const int span = inside ? 0 : reach;
            for (int dy = -span; dy <= span; ++dy) {
                for (int dx = -span; dx <= span; ++dx) {
                    const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    // With a radius of 1.5, a solid pixel gives full cover at distance 1 (1.5,
                    // clamped to 1) and half cover at distance 2 (0.5, stored as 127).
                    const float value = std::clamp(radius + ink - distance, 0.0f, 1.0f);
                    std::uint8_t& target = result.coverage[(y + reach + dy) * result.width + x + reach + dx];
                    // Discs overlap, so the strongest value wins and the order of the pixels does
                    // not matter.
                    target = std::max(target, static_cast<std::uint8_t>(value * opaque));
                }
            }
        }
    }
    return result;
}

struct Typeface::Handles {
    /// The library counts its users; declared first, so that it outlives the fonts.
    struct LibraryUse {
        LibraryUse() { TTF_Init(); }
        LibraryUse(const LibraryUse&) = delete;
        ~LibraryUse() { TTF_Quit(); }
    } library;
    FontHandle measuring{nullptr, TTF_CloseFont};
    FontHandle drawing{nullptr, TTF_CloseFont};
    int drawingSize = measuringSize;
};

std::unique_ptr<Typeface> Typeface::Open(const std::filesystem::path& file) {
    auto opened = std::make_unique<Handles>();
    opened->measuring.reset(TTF_OpenFont(file.c_str(), measuringSize));
    opened->drawing.reset(TTF_OpenFont(file.c_str(), measuringSize));
    // On failure `opened` closes whichever font did open and then gives up its use of the library.
    if (!opened->measuring || !opened->drawing)
        return nullptr;
    // Hinting would bend the outlines to the pixel grid of one size, and measures must scale to
    // every size. It belongs to the font handle, hence the two handles.
    TTF_SetFontHinting(opened->measuring.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(opened->drawing.get(), TTF_HINTING_LIGHT);
    return std::unique_ptr<Typeface>(new Typeface(std::move(opened)));
}

Typeface::Typeface(std::unique_ptr<Handles> opened) : handles(std::move(opened)) {}

// Defined here because the unique_ptr can only delete `Handles` where that type is complete.
Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(handles->measuring.get(), character) != 0;
}

// Asks the library once for each character. An advance of 512 pixels at the measuring size is kept
// as 0.5, which the layout turns into 20 units at font size 40.
float Typeface::Advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(handles->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / measuringSize;
    }
    return entry->second;
}

float Typeface::Kerning(char32_t previous, char32_t next) const {
    const int kerning = TTF_GetFontKerningSizeGlyphs32(handles->measuring.get(), previous, next);
    return static_cast<float>(kerning) / measuringSize;
}

GlyphBitmap Typeface::Rasterise(char32_t character, int pixelSize) {
    TTF_Font* font = handles->drawing.get();
    if (handles->drawingSize != pixelSize) {
        TTF_SetFontSize(font, pixelSize);
        handles->drawingSize = pixelSize;
    }
    const SurfaceHandle surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface)
        return {};

    // The surface is a whole line, pushed right and down where the glyph would stick out of it.
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
    // If the ink starts 3 pixels left of the pen (minX = -3), the pen stands at column 3 of the
    // surface. Ink found in column 0 then gets `left` = 0 - 3 = -3.
    const int penX = std::max(0, -minX);
    const int baseline = std::max(TTF_FontAscent(font), maxY);

    const SDL_Rect ink = InkBounds(*surface);
    // A character without ink gives a width and height of 0 and no coverage, which Thickened
    // answers with an empty bitmap.
    GlyphBitmap glyph{ink.w, ink.h, ink.x - penX, baseline - ink.y, {}};
    glyph.coverage.reserve(ink.w * ink.h);
    for (int y = 0; y < ink.h; ++y)
        for (int x = 0; x < ink.w; ++x)
            glyph.coverage.push_back(AlphaAt(*surface, ink.x + x, ink.y + y));
    return glyph;
}

}
