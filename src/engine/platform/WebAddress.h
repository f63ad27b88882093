#pragma once

#include <string_view>

namespace Brindlecove::Engine {

/// Whether the text is an http or https address without control characters: the only kind that the game fetches,
/// plays or hands to the browser.
bool IsWebAddress(std::string_view text);

}
