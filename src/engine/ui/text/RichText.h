#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The markup of labels: <b>bold</b>, <i>italic</i>, <color=#rrggbb>coloured</color> (also #rrggbbaa) and
// <size=40>sized</size> (also a percentage, <size=80%>). Tags nest and ignore case; one left open runs to the end.
// Anything else between angle brackets is shown as it stands. A tag cut off by the end of the text is hidden, so a
// line can be typed out letter by letter.

namespace Brindlecove::Engine {

struct CharacterStyle {
    float size = 0;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color; ///< None for the label's own.
};

struct StyledCharacter {
    char32_t character = 0;
    CharacterStyle style;
};

/// The characters that `markup` shows, starting out in the style `base`.
std::vector<StyledCharacter> ParseRichText(std::string_view markup, const CharacterStyle& base);

/// Makes text from outside (a player's name, a server's message) safe to put into markup: it shows as it stands.
std::string EscapeRichText(std::string_view text);

}
