/*
 * Turns text with tags for bold, italic, color and size into characters that each carry their own
 * style. ParseRichText walks through the text and hands possible tags to OpenTags, which keeps
 * what is open and gives the style for the next character. What is not a valid tag stays as text.
 * EscapeRichText makes foreign text pass through unchanged in looks.
 */
#include "engine/ui/text/RichText.h"

#include "engine/core/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace Brindlecove::Engine {

namespace {

// An invisible character after "<" spoils any tag, and survives being typed out letter by letter.
constexpr char32_t wordJoiner = U'\u2060';
constexpr std::string_view wordJoinerUtf8 = "\u2060";
// Counts the closing bracket, so the inside of a tag has at most 19 characters.
constexpr std::size_t longestTag = 20;
constexpr float largestSize = 400;
constexpr std::array<std::string_view, 8> tagStarts{"b", "i", "color=", "size=", "/b", "/i", "/color", "/size"};

// Gives exactly one byte for each character, so that a position in the result is also one in the
// text.
std::string LowerAscii(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text)
        result += character < 0x80 ? static_cast<char>(std::tolower(static_cast<int>(character))) : '?';
    return result;
}

// True for "col", which may become "color=", and for "color=#f", whose value is not finished. An
// empty text counts as well.
bool IsStartOfTag(std::string_view text) {
    return std::ranges::any_of(tagStarts, [&](std::string_view start) {
        return start.starts_with(text) || (start.ends_with('=') && text.starts_with(start));
    });
}

std::optional<float> ParseSize(std::string_view text, float baseSize) {
    float size = 0;
    const auto [rest, error] = std::from_chars(text.begin(), text.end(), size);
    const std::string_view unit(rest, text.end());
    // Written as a negation so that a size that is not a number fails too.
    if (error != std::errc() || !(size > 0) || !(unit.empty() || unit == "%"))
        return std::nullopt;
    // A percentage is of the base size, not of the size around it: with a base of 40, "150%" gives
    // 60, and "50%" inside it gives 20.
    return std::min(unit.empty() ? size : baseSize * size / 100, largestSize);
}

/// The tags that are open at one point of a text.
class OpenTags {
public:
    explicit OpenTags(const CharacterStyle& baseStyle) : base(baseStyle) {}

    /// False when `tag` is not markup.
    bool Apply(std::string_view tag) {
        // Bold and italic are counted, so after two openings one closing leaves the text bold. A
        // closing tag with nothing open changes nothing but is still swallowed.
        if (tag == "b" || tag == "/b")
            bold = std::max(0, bold + (tag == "b" ? 1 : -1));
        else if (tag == "i" || tag == "/i")
            italic = std::max(0, italic + (tag == "i" ? 1 : -1));
        else if (tag == "/color")
            Close(colors);
        else if (tag == "/size")
            Close(sizes);
        else if (tag.starts_with("color="))
            return Open(colors, Color::FromHex(ValueOf(tag)));
        else if (tag.starts_with("size="))
            return Open(sizes, ParseSize(ValueOf(tag), base.size));
        else
            return false;
        return true;
    }

    CharacterStyle Style() const {
        // Tags can add bold or italic to the base style but not take it away.
        return {sizes.empty() ? base.size : sizes.back(), base.bold || bold > 0, base.italic || italic > 0,
                colors.empty() ? base.color : colors.back()};
    }

private:
    static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }

    template <class T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
        if (value)
            stack.push_back(*value);
        // With a value that cannot be read, the tag is shown as text.
        return value.has_value();
    }

    template <class T>
    static void Close(std::vector<T>& stack) {
        if (!stack.empty())
            stack.pop_back();
    }

    CharacterStyle base;
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

}

std::vector<StyledCharacter> ParseRichText(std::string_view markup, const CharacterStyle& base) {
    const std::u32string text = Utf8::Decode(markup);
    std::vector<StyledCharacter> result;
    result.reserve(text.size());
    OpenTags tags(base);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::string ahead = LowerAscii(std::u32string_view(text).substr(i + 1, longestTag));
            const std::size_t end = ahead.find('>');
            if (end != std::string::npos && tags.Apply(std::string_view(ahead).substr(0, end))) {
                // Moves to the closing bracket, and the loop then steps past it: in "<b>x", i goes
                // from 0 to 2, and x is next.
                i += end + 1;
                continue;
            }
            // Text that is being typed out may end inside a tag. The unfinished piece is left out,
            // so "Hi <col" shows "Hi " and the tag does not flash up. A lone "<" is still shown.
            const bool isCutOff = end == std::string::npos && ahead.size() < longestTag && text.size() > 1;
            if (isCutOff && IsStartOfTag(ahead))
                break;
        }
        // The joiner has done its work by now: as "?" in the lowered copy it kept the "<" before
        // it from matching a tag.
        if (text[i] != wordJoiner)
            result.push_back({text[i], tags.Style()});
    }
    return result;
}

std::string EscapeRichText(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        escaped += byte;
        if (byte == '<')
            escaped += wordJoinerUtf8;
    }
    return escaped;
}

}
