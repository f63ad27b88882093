#pragma once

#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Typeface.h"

#include <unordered_map>

namespace Brindlecove::Engine {

class DrawList;

/// Draws glyphs from bitmaps made for the size that they have on the screen.
class GlyphPainter {
public:
    /// Prepares for text in the list's present space. False when it is too small to be seen. Text at `restingScale`
    /// pixels to a unit is put on whole pixels; at other scales it is probably being animated, and moves smoothly.
    bool Begin(const DrawList& list, float restingScale);
    /// `lineOrigin` is the start of the baseline. With `outline` above 0 the glyph is that many units thicker.
    void Paint(DrawList& list, const PlacedGlyph& glyph, Vec2 lineOrigin, Color color, float outline);

private:
    struct Key {
        bool operator==(const Key&) const = default;

        Typeface* face;
        char32_t character;
        int pixelSize;
        int outlineSteps;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    struct Entry {
        GlyphBitmap bitmap;
        std::uint64_t pictureSource;
    };

    const Entry& EntryFor(const Key& key);

    std::unordered_map<Key, Entry, KeyHash> entries;
    float pixelsPerUnit = 1;
    bool snapsToPixels = false;
};

}
