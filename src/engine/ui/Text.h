#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

#include <string>

namespace Brindlecove::Engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How much of the spare room lies before the content, counted from the left and from the top: 0, a half or 1.
Vec2 LeadingShare(Alignment alignment);

/// A label: UTF-8 text with the markup of `RichText.h`, wrapped to its rectangle. It is drawn sharp at any screen size,
/// and can be measured at any time, with or without a window.
///
///     "Text": {"text": "Ahoy, <b>Pip</b>!", "fontSize": 44, "minFontSize": 28, "alignment": "TopLeft"}
///
/// Unlike an image it is ink-coloured and lets the pointer through, unless told otherwise. A line is 1.28 times the
/// font size high. To make the rectangle follow the text, add a `SizeFitter`.
class Text : public Graphic {
public:
    Text();

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text; }
    /// Costs nothing when the text is the same.
    void SetText(std::string newText);
    float FontSize() const { return fontSize; }
    void SetFontSize(float size);
    /// Space kept free inside the rectangle.
    const Margins& GetMargins() const { return margins; }
    void SetMargins(const Margins& newMargins);
    void SetRichText(bool enabled);
    void SetWrap(bool enabled);

    /// The size that the rectangle needs, margins included, when it may be `maxWidth` wide.
    Vec2 PreferredSize(float maxWidth = unbounded) const;
    /// The size of the text as it is laid out in the present rectangle.
    Vec2 RenderedSize() const { return CurrentLayout().size; }
    const TextLayout& CurrentLayout() const;
    /// Where a line of the layout starts on its baseline, in the object's own space.
    Vec2 LineOrigin(const TextLine& line) const;

    float PreferredLength(Axis axis) const override;
    void Draw(DrawList& list) const override;

    Alignment alignment = Alignment::Center;
    /// A text too long for the rectangle, even at its smallest size, shows the start that fits and then "…".
    bool ellipsis = false;
    /// Shows every letter as a capital, as a label's style, while the text itself stays as it is written: texts of
    /// several writers then read as one.
    bool upperCase = false;
    /// In canvas units; 0 for none. An outline keeps text readable over the world.
    float outlineWidth = 0;
    Color outlineColor;

private:
    void Invalidate();
    Rect TextArea() const;
    std::vector<StyledCharacter> Characters(float size) const;
    TextLayout LayOut(float size, float maxWidth) const;
    TextLayout LayOutToFit(Vec2 room) const;
    /// The longest start of the text that fits the room with "…" after it.
    TextLayout LayOutShortened(float size, Vec2 room) const;

    std::string text;
    Font font = Font::Body;
    float fontSize = 36;
    /// Above 0, a text that does not fit shrinks, down to this size.
    float minFontSize = 0;
    float lineSpacing = 1;
    bool bold = false;
    bool italic = false;
    bool wrap = true;
    bool richText = true;
    Margins margins;

    mutable TextLayout layout;
    mutable std::optional<Vec2> laidOutFor;
};

}
