#pragma once

#include <string>
#include <string_view>

/// Between UTF-8 bytes and characters.
namespace Brindlecove::Engine::Utf8 {

/// Each byte that is not part of a well-formed character becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}
