#pragma once

#include "engine/core/Host.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Brindlecove {

/// What the player asked for when starting `brindlecove`.
struct CommandLine {
    enum class Action { Play, ShowHelp, ShowVersion };

    /// Takes the arguments after the program's name. Throws `std::invalid_argument`, with a line for the player.
    static CommandLine Parse(std::span<const std::string_view> arguments);
    static std::string_view Help();

    Action action = Action::Play;
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    Engine::Platform platform = Engine::Platform::Desktop;
    /// A file of saved games, one to a line, to start from; `quest` picks one of them.
    std::filesystem::path savesFile;
    std::string quest;
};

}
