#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Brindlecove {

/// Picks the saved game to start from among those in a file, one to a line, such as the one that the campaign
/// player leaves: the last, or the first at which the quest is under way, else the first that offers it. Throws
/// `std::invalid_argument`, with a line for the player, when none fits.
std::string PickStartingSave(const std::vector<std::string>& saves, std::string_view quest);

/// The lines of the file that are not empty.
std::vector<std::string> ReadSaves(const std::string& file);

}
