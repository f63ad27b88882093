#pragma once

#include <string_view>

namespace Brindlecove::Engine {

/// Whether the text is an http or https address without control characters: the only kind that the game fetches,
/// plays or hands to the browser.
bool IsWebAddress(std::string_view text);

/// Whether the address is an http or https one to this machine's loopback, named as it stands.
bool IsLoopbackWebAddress(std::string_view text);

/// Whether what is sent to the address is read by nobody on the way: an https address, or an http one to this
/// machine's loopback.
bool IsConfidentialWebAddress(std::string_view text);

}
