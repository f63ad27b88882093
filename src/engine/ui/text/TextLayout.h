#pragma once

#include "engine/core/Math.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/RichText.h"

#include <limits>
#include <span>
#include <vector>

namespace Brindlecove::Engine {

inline constexpr float unbounded = std::numeric_limits<float>::infinity();

struct PlacedGlyph {
    char32_t character = 0;
    Typeface* face = nullptr; ///< None for a character without ink.
    CharacterStyle style;
    float x = 0; ///< Of the pen, from the start of its line.
    float advance = 0;
};

struct TextLine {
    std::size_t begin = 0; ///< The line's glyphs are [begin, end).
    std::size_t end = 0;
    float width = 0;    ///< Without trailing blanks.
    float baseline = 0; ///< Down from the top of the text.
};

/// A text broken into lines, in canvas units: one glyph for each character, blanks and line breaks included.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    Vec2 size{0, 0};
    bool splitsWord = false; ///< A word was wider than a whole line.
};

/// Breaks `text` at line feeds, and after blanks and hyphens so that no line is wider than `maxWidth`.
TextLayout LayOutText(std::span<const StyledCharacter> text, FontLibrary& fonts, Font font, float maxWidth,
                      float lineSpacing = 1);

}
