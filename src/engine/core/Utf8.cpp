/*
 * Converts between UTF-8 and code points, putting U+FFFD in place of whatever is invalid in either
 * direction. `IsCharacter` and `FollowersOf` serve both ways, so decoding accepts just the lengths
 * that encoding produces.
 */
#include "engine/core/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace Brindlecove::Engine::Utf8 {

namespace {

constexpr char32_t replacement = U'\ufffd';
constexpr int bitsPerFollower = 6;
constexpr unsigned followerBits = 0x3f;
constexpr unsigned followerMark = 0x80;
/// The first character that needs one, two and three bytes after its first.
constexpr std::array<char32_t, 3> firstNeeding{0x80, 0x800, 0x10000};

bool IsCharacter(char32_t value) {
    return value <= 0x10ffff && (value < 0xd800 || value > 0xdfff);
}

// Adds up comparisons: U+20AC reaches the first two limits but not the third, so it needs 2
// followers.
int FollowersOf(char32_t character) {
    return (character >= firstNeeding[0]) + (character >= firstNeeding[1]) + (character >= firstNeeding[2]);
}

// Needs at least one byte. The leading one bits of the first byte give the length: 0xE2 starts
// with three, so three bytes.
std::optional<char32_t> DecodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // A single leading one marks a follower without a lead; the second test catches a character
    // cut off by the end.
    if (length == 1 || length > std::ssize(text))
        return std::nullopt;
    char32_t value = lead & (0x7f >> length);
    for (const unsigned char follower : text.substr(1, length - 1)) {
        if ((follower & ~followerBits) != followerMark)
            return std::nullopt;
        value = value << bitsPerFollower | (follower & followerBits);
    }
    // The length check rejects overlong forms: 0xC0 0x80 decodes to 0, which needs no follower but
    // has one. It also rejects leads that announce more than four bytes.
    return IsCharacter(value) && FollowersOf(value) == length - 1 ? std::optional(value) : std::nullopt;
}

}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const std::optional<char32_t> character = DecodeFirst(text);
        characters += character.value_or(replacement);
        // A failure skips one byte only, so a valid character right after it is still found.
        text.remove_prefix(character ? 1 + FollowersOf(*character) : 1);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t given : characters) {
        const char32_t character = IsCharacter(given) ? given : replacement;
        int followers = FollowersOf(character);
        // The cast keeps the low byte: for 2 followers the shift gives 0x3FE0, hence 0xE0.
        const unsigned leadMark = followers > 0 ? 0xff80u >> followers : 0;
        text += static_cast<char>(leadMark | character >> bitsPerFollower * followers);
        while (followers-- > 0)
            text += static_cast<char>(followerMark | (character >> bitsPerFollower * followers & followerBits));
    }
    return text;
}

}
