#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Small helpers for UTF-8 text. Letter case is that of ASCII, which is all that identifiers use.
namespace Brindlecove::Engine {

std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

}
