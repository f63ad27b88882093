/*
 * Draws glyphs as tinted pictures from a table of bitmaps. Begin measures the list's present
 * space, and Paint relies on that, so Begin must come first whenever the space changes. Paint
 * picks a pixel size, gets the bitmap from EntryFor and scales it back to units.
 */
#include "engine/ui/text/GlyphPainter.h"

#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace Brindlecove::Engine {

namespace {

constexpr float smallestVisibleScale = 1e-3f;
constexpr float scaleTolerance = 2e-3f;
constexpr float smallestPixelSize = 8;
constexpr float largestPixelSize = 384;
// A growing label is drawn from a few sizes, not from a new one each frame.
constexpr float sizesPerDoubling = 4;
constexpr float outlineStepsPerPixel = 2;
constexpr std::size_t mostEntries = 8192;

// The coverage becomes alpha on white, so one bitmap serves all text colors.
Bitmap ToWhiteBitmap(const GlyphBitmap& glyph) {
    Bitmap bitmap(glyph.width, glyph.height);
    std::ranges::transform(glyph.coverage, bitmap.pixels.begin(), [](std::uint8_t alpha) {
        return Pixel{255, 255, 255, alpha};
    });
    return bitmap;
}

}

bool GlyphPainter::Begin(const DrawList& list, float restingScale) {
    pixelsPerUnit = list.PixelsPerUnit();
    // Measured over a long way, where the rounding of the positions does not count.
    constexpr float span = 1000;
    const Vec2 scale = (list.ToScreen(Vec2(span)) - list.ToScreen(Vec2(0))) / span;
    // Both axes count: at a resting scale of 2, a scale of 2.002 still snaps and 2.01 does not.
    snapsToPixels = glm::length(scale / restingScale - 1.0f) < scaleTolerance;
    return pixelsPerUnit > smallestVisibleScale;
}

void GlyphPainter::Paint(DrawList& list, const PlacedGlyph& glyph, Vec2 lineOrigin, Color color, float outline) {
    if (!glyph.face)
        return;
    const float wanted = glyph.style.size * pixelsPerUnit;
    const bool isExact = snapsToPixels && wanted >= smallestPixelSize && wanted <= largestPixelSize;
    // Otherwise the size goes up to the next quarter of a doubling: 50 becomes 53.8, drawn from a
    // bitmap of 54 and scaled down.
    const float rough =
        isExact ? wanted : std::exp2(std::ceil(std::log2(wanted) * sizesPerDoubling) / sizesPerDoubling);
    const float pixelSize = std::round(std::clamp(rough, smallestPixelSize, largestPixelSize));
    // In the exact case one bitmap pixel covers one screen pixel, which keeps it sharp.
    const float unitsPerPixel = isExact ? 1 / pixelsPerUnit : glyph.style.size / pixelSize;

    // Counted in half pixels and rounded up, so that nearly equal outlines share a bitmap: 2.8
    // pixels make 6 steps, which is 3 pixels.
    const auto outlineSteps = static_cast<int>(std::ceil(outline / unitsPerPixel * outlineStepsPerPixel));
    // The reference holds only until the next call, which may empty the table.
    const Entry& entry = EntryFor({glyph.face, glyph.character, static_cast<int>(pixelSize), outlineSteps});
    const GlyphBitmap& bitmap = entry.bitmap;

    Vec2 pen = lineOrigin + Vec2(glyph.x, 0);
    if (isExact) {
        // The rounding is done on the screen, and the difference is brought back into units.
        const Vec2 onScreen = list.ToScreen(pen);
        pen += (glm::round(onScreen) - onScreen) * unitsPerPixel;
    }
    const Vec2 corner = pen + Vec2(bitmap.left, bitmap.top - bitmap.height) * unitsPerPixel;
    const Rect area{corner, corner + Vec2(bitmap.width, bitmap.height) * unitsPerPixel};
    if (list.IsVisible(area))
        list.AddPicture(list.PictureOf({entry.pictureSource, 0}, [&] { return ToWhiteBitmap(bitmap); }), area, color);
}

std::size_t GlyphPainter::KeyHash::operator()(const Key& key) const {
    // The pixel size is at most 384 and the character starts at bit 32, so the parts stay apart
    // while the outline has fewer than 65536 steps. This needs a 64-bit size_t.
    const std::size_t packed = std::size_t{key.character} << 32 | key.pixelSize << 16 | key.outlineSteps;
    return std::hash<Typeface*>()(key.face) ^ packed;
}

const GlyphPainter::Entry& GlyphPainter::EntryFor(const Key& key) {
    if (const auto found = entries.find(key); found != entries.end())
        return found->second;
    if (entries.size() >= mostEntries)
        entries.clear();
    GlyphBitmap bitmap = key.face->Rasterise(key.character, key.pixelSize);
    if (key.outlineSteps > 0)
        bitmap = bitmap.Thickened(key.outlineSteps / outlineStepsPerPixel);
    return entries.emplace(key, Entry{std::move(bitmap), NewPictureSourceId()}).first->second;
}

}
