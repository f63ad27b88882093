/*
 * Converts colors to and from hex text, one byte per channel.
 */
#include "engine/core/Color.h"

#include "engine/core/Math.h"

#include <fmt/core.h>

#include <charconv>

namespace Brindlecove::Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end of the text: "#12x456" stops at the "x" and gives no color.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Adds an opaque alpha, so that the same shifts fit both lengths: "#336699" becomes
    // 0x336699ff, and its red is 0x33 / 255 = 0.2.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255.f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255.f); };
    const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b));
    return a >= 1 ? opaque : fmt::format("{}{:02x}", opaque, byte(a));
}

}
