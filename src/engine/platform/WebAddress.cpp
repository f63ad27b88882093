/*
 * Classifies addresses by their text alone, without any name look-up. The loopback and
 * confidentiality tests both build on `IsWebAddress`, which must pass before `AuthorityOf` may
 * search for the "//". Schemes and host names are compared exactly, so capitals do not match.
 */
#include "engine/platform/WebAddress.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Brindlecove::Engine {

namespace {

/// The host and port of an http address, up to its path, query or fragment.
std::string_view AuthorityOf(std::string_view address) {
    const std::string_view rest = address.substr(address.find("//") + 2);
    return rest.substr(0, rest.find_first_of("/?#"));
}

std::string_view WithoutPort(std::string_view authority) {
    const std::size_t colon = authority.rfind(':');
    if (colon == std::string_view::npos)
        return authority;
    const std::string_view port = authority.substr(colon + 1);
    // Keeps the colons of a bare IPv6 host: "[::1]" ends in "1]", which is no port, while
    // "[::1]:8080" becomes "[::1]". An empty port is dropped too.
    return std::ranges::all_of(port, [](unsigned char character) { return std::isdigit(character); })
               ? authority.substr(0, colon)
               : authority;
}

}

bool IsWebAddress(std::string_view text) {
    const auto continuesAfter = [text](std::string_view scheme) {
        return text.size() > scheme.size() && text.starts_with(scheme);
    };
    return (continuesAfter("http://") || continuesAfter("https://")) &&
           std::ranges::none_of(text, [](unsigned char character) { return std::iscntrl(character); });
}

bool IsLoopbackWebAddress(std::string_view text) {
    if (!IsWebAddress(text))
        return false;
    // Names are taken only as they stand: "localhost@example.org" goes to example.org.
    const std::string_view authority = AuthorityOf(text);
    constexpr std::array<std::string_view, 3> loopback = {"127.0.0.1", "localhost", "[::1]"};
    return authority.find('@') == std::string_view::npos &&
           std::ranges::find(loopback, WithoutPort(authority)) != loopback.end();
}

bool IsConfidentialWebAddress(std::string_view text) {
    return IsWebAddress(text) && (text.starts_with("https://") || IsLoopbackWebAddress(text));
}

}
