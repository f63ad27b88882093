#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/Typeface.h"

#include <algorithm>

namespace Brindlecove::Engine {

namespace {

// Fractions of the font size. The fonts' own lines leave room for stacked accents and look double spaced; these put
// the letters in the middle of their line, so that a centred label looks centred.
constexpr float lineHeight = 1.28f;
constexpr float ascent = 0.97f;
// A label sized to its own width must not wrap because of rounding.
constexpr float widthTolerance = 0.05f;

bool IsBlank(char32_t character) {
    return character <= U' ';
}

/// Fills in the faces and advances.
std::vector<PlacedGlyph> Measure(std::span<const StyledCharacter> text, FontLibrary& fonts, Font font) {
    std::vector<PlacedGlyph> glyphs;
    glyphs.reserve(text.size());
    for (const auto& [character, style] : text) {
        PlacedGlyph glyph{character, nullptr, style};
        const char32_t shown = IsBlank(character) ? U' ' : character;
        Typeface* face = fonts.FaceFor(shown, font, style.bold, style.italic);
        if (face && character != '\n' && character != '\r')
            glyph.advance = face->Advance(shown) * style.size;
        if (face && !IsBlank(character)) {
            glyph.face = face;
            if (!glyphs.empty() && glyphs.back().face == face)
                glyphs.back().advance += face->Kerning(glyphs.back().character, character) * style.size;
        }
        glyphs.push_back(glyph);
    }
    return glyphs;
}

/// One past the last glyph of the line that starts at `begin`. A line holds at least one.
std::size_t FindLineEnd(TextLayout& layout, std::size_t begin, float maxWidth) {
    std::size_t lastBreak = begin;
    float x = 0;
    for (std::size_t i = begin; i < layout.glyphs.size(); ++i) {
        const PlacedGlyph& glyph = layout.glyphs[i];
        if (glyph.character == '\n')
            return i + 1;
        x += glyph.advance;
        if (x > maxWidth + widthTolerance && i > begin && !IsBlank(glyph.character)) {
            layout.splitsWord |= lastBreak == begin;
            return lastBreak > begin ? lastBreak : i;
        }
        if (IsBlank(glyph.character) || glyph.character == '-')
            lastBreak = i + 1;
    }
    return layout.glyphs.size();
}

}

TextLayout LayOutText(std::span<const StyledCharacter> text, FontLibrary& fonts, Font font, float maxWidth,
                      float lineSpacing) {
    TextLayout layout;
    layout.glyphs = Measure(text, fonts, font);
    float top = 0;
    for (std::size_t begin = 0; begin < layout.glyphs.size(); begin = layout.lines.back().end) {
        TextLine line{begin, FindLineEnd(layout, begin, maxWidth)};
        float x = 0, largest = 0;
        for (PlacedGlyph& glyph : std::span(layout.glyphs).subspan(begin, line.end - begin)) {
            glyph.x = x;
            x += glyph.advance;
            largest = std::max(largest, glyph.style.size);
            if (!IsBlank(glyph.character))
                line.width = x;
        }
        line.baseline = top + ascent * largest;
        layout.size = {std::max(layout.size.x, line.width), top + lineHeight * largest};
        top += lineHeight * largest * lineSpacing;
        layout.lines.push_back(line);
    }
    return layout;
}

}
