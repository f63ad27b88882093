/*
 * Lays out a label's characters in its rectangle, shrinking or shortening them where asked, and
 * paints them. CurrentLayout keeps one layout together with the room it was made for; Invalidate
 * drops that room, so the next reader lays the text out again. Draw, LineOrigin and RenderedSize
 * share this cached layout, while PreferredSize makes a fresh one at the full font size.
 */
#include "engine/ui/Text.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/layout/Layout.h"

namespace Brindlecove::Engine {

namespace {

constexpr Color defaultInk{0x2b / 255.0f, 0x2d / 255.0f, 0x42 / 255.0f, 1};
constexpr float shrinkStep = 0.95f;
constexpr float fitTolerance = 0.5f;

/// The capital of a small letter of the Latin alphabets that the fonts hold; any other character as it is.
char32_t Capital(char32_t character) {
    // The gap is 32 in both ranges: U+00E0 becomes U+00C0 as 'a' becomes 'A'. The division sign
    // lies among the small letters and would turn into the multiplication sign.
    constexpr char32_t caseOffset = U'a' - U'A';
    const bool isLatin1Small = character >= U'à' && character <= U'þ' && character != U'÷';
    if ((character >= U'a' && character <= U'z') || isLatin1Small)
        return character - caseOffset;
    return character;
}

}

Vec2 LeadingShare(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    // Relies on the enum running in rows of three: Right is 5, so column 2 and row 1 give (1,
    // 0.5).
    return Vec2(index % 3, index / 3) / 2.0f;
}

Text::Text() : outlineColor(defaultInk) {
    color = defaultInk;
    raycastTarget = false;
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("font", font);
    fields("fontSize", fontSize);
    fields("minFontSize", minFontSize);
    fields("lineSpacing", lineSpacing);
    fields("bold", bold);
    fields("italic", italic);
    fields("wrap", wrap);
    fields("richText", richText);
    fields("margins", margins);
    fields("alignment", alignment);
    fields("ellipsis", ellipsis);
    fields("upperCase", upperCase);
    fields("outlineWidth", outlineWidth);
    fields("outlineColor", outlineColor);
    fields.Operation("SetText", this, &Text::SetText);
}

void Text::SetText(std::string newText) {
    if (text == newText)
        return;
    text = std::move(newText);
    Invalidate();
}

void Text::SetFontSize(float size) {
    if (std::exchange(fontSize, size) != size)
        Invalidate();
}

void Text::SetMargins(const Margins& newMargins) {
    margins = newMargins;
    Invalidate();
}

void Text::SetRichText(bool enabled) {
    richText = enabled;
    Invalidate();
}

void Text::SetWrap(bool enabled) {
    wrap = enabled;
    Invalidate();
}

Vec2 Text::PreferredSize(float maxWidth) const {
    // Wraps inside the margins and adds them back: 200 wide with 10 at either side leaves 180 for
    // the text.
    return LayOut(fontSize, maxWidth - margins.Total().x).size + margins.Total();
}

const TextLayout& Text::CurrentLayout() const {
    const Vec2 room = TextArea().Size();
    // An empty laidOutFor differs from every room, and a resized rectangle shows up here without a
    // call to Invalidate.
    if (laidOutFor != room) {
        layout = LayOutToFit(room);
        laidOutFor = room;
    }
    return layout;
}

Vec2 Text::LineOrigin(const TextLine& line) const {
    const Rect area = TextArea();
    // Sideways each line has its own spare room, but downwards the block shares one. A centred
    // line of 120 in an area of 200 starts 40 in.
    const Vec2 lead = (area.Size() - Vec2(line.width, CurrentLayout().size.y)) * LeadingShare(alignment);
    return {area.min.x + lead.x, area.max.y - lead.y - line.baseline};
}

float Text::PreferredLength(Axis axis) const {
    // A height is measured for the present width, so the width has to be settled first.
    return PreferredSize(axis == AxisX ? unbounded : GetRectTransform().Width())[axis];
}

void Text::Draw(DrawList& list) const {
    if (text.empty() || color.a <= 0)
        return;
    GlyphPainter& painter = GetSystem<UiSystem>().Glyphs();
    if (!painter.Begin(list, Canvas::ScaleFactor()))
        return;

    const TextLayout& current = CurrentLayout();
    // All outlines go first, or each would cut into the letter before it.
    for (const bool isOutline : {true, false}) {
        if (isOutline && outlineWidth <= 0)
            continue;
        for (const TextLine& line : current.lines) {
            const Vec2 origin = LineOrigin(line);
            for (const PlacedGlyph& glyph : std::span(current.glyphs).subspan(line.begin, line.end - line.begin)) {
                Color ink = isOutline ? outlineColor : glyph.style.color.value_or(color);
                // The label's alpha fades outlines and marked-up colours too. Ink that is already
                // the label's colour is left out, or an alpha of 0.5 would count twice and give
                // 0.25.
                if (isOutline || glyph.style.color)
                    ink.a *= color.a;
                painter.Paint(list, glyph, origin, ink, isOutline ? outlineWidth : 0);
            }
        }
    }
}

void Text::Invalidate() {
    laidOutFor.reset();
    Layout::MarkDirty(Owner());
}

Rect Text::TextArea() const {
    return margins.Shrink(GetRectTransform().LocalRect());
}

std::vector<StyledCharacter> Text::Characters(float size) const {
    auto characters = ParseRichText(richText ? text : EscapeRichText(text), {fontSize, bold, italic, std::nullopt});
    for (StyledCharacter& character : characters) {
        // Scaling after the parse keeps letters of different sizes in proportion when the label
        // shrinks.
        character.style.size *= size / fontSize;
        if (upperCase)
            character.character = Capital(character.character);
    }
    return characters;
}

TextLayout Text::LayOut(float size, float maxWidth) const {
    const std::vector<StyledCharacter> characters = Characters(size);
    return LayOutText(characters, GetSystem<UiSystem>().Fonts(), font, wrap ? maxWidth : unbounded, lineSpacing);
}

TextLayout Text::LayOutToFit(Vec2 room) const {
    // Each try is 5% smaller, and the clamp makes the last one exactly minFontSize: from 44 down
    // to 28 it goes 44, 41.8, 39.7 and so on to 29.2, then 28.
    for (float size = fontSize;; size = std::max(minFontSize, size * shrinkStep)) {
        TextLayout attempt = LayOut(size, room.x);
        const bool isInRoom = glm::all(glm::lessThanEqual(attempt.size, room + fitTolerance));
        // A split word is a reason to shrink further, but at the last size it is accepted if the
        // text is in the room. A minFontSize of 0 ends the loop after one try.
        if ((isInRoom && !attempt.splitsWord) || minFontSize <= 0 || size <= minFontSize)
            return isInRoom || !ellipsis ? attempt : LayOutShortened(size, room);
    }
}

TextLayout Text::LayOutShortened(float size, Vec2 room) const {
    const std::vector<StyledCharacter> characters = Characters(size);
    const CharacterStyle ownStyle{size, bold, italic, std::nullopt};
    const auto shortenedTo = [&](std::size_t count) {
        std::vector<StyledCharacter> shown(characters.begin(), characters.begin() + static_cast<std::ptrdiff_t>(count));
        // Trailing spaces go, so that "Ahoy, Pip" cut after six characters reads "Ahoy,…".
        while (!shown.empty() && shown.back().character <= U' ')
            shown.pop_back();
        shown.push_back({U'…', shown.empty() ? ownStyle : shown.back().style});
        return LayOutText(shown, GetSystem<UiSystem>().Fonts(), font, wrap ? room.x : unbounded, lineSpacing);
    };
    // The whole text does not fit, and a longer start never takes less room than a shorter one.
    TextLayout best = shortenedTo(0);
    // Halves the gap between a count taken to fit and one known to be too long, with `best`
    // holding the layout for `fitting`. Zero characters are not tested, so a lone "…" comes back
    // even where it is too large.
    for (std::size_t fitting = 0, tooMany = characters.size(); tooMany - fitting > 1;) {
        const std::size_t middle = fitting + (tooMany - fitting) / 2;
        TextLayout attempt = shortenedTo(middle);
        if (glm::all(glm::lessThanEqual(attempt.size, room + fitTolerance))) {
            fitting = middle;
            best = std::move(attempt);
        } else {
            tooMany = middle;
        }
    }
    return best;
}

}
