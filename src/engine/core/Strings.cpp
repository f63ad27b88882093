/*
 * Compares, changes and splits text byte by byte. Bytes outside A to Z pass through `Lower`
 * unchanged, so multi-byte characters stay whole.
 */
#include "engine/core/Strings.h"

#include <algorithm>

namespace Brindlecove::Engine {

namespace {

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, Lower, Lower);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Inserted text is not searched again: replacing "aa" by "b" in "aaa" gives "ba". An empty
    // `from` would match forever, so it leaves the text as it is.
    for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // The rest is always a piece: "a/" gives "a" and "", and empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

}
