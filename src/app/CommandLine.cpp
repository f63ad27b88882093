#include "app/CommandLine.h"

#include "app/ArgumentReader.h"
#include "engine/Application.h"

#include <cstdlib>
#include <stdexcept>

namespace Brindlecove {

namespace {

std::filesystem::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && std::filesystem::path(data).is_absolute())
        return std::filesystem::path(data) / "brindlecove";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/brindlecove";
    throw std::invalid_argument("HOME is not set, so saved games need a --data-dir");
}

Engine::Platform PlatformNamed(std::string_view name) {
    if (name == "desktop")
        return Engine::Platform::Desktop;
    if (name == "android")
        return Engine::Platform::Android;
    if (name == "iphone")
        return Engine::Platform::IPhone;
    throw std::invalid_argument(fmt::format("unknown platform '{}'", name));
}

}

CommandLine CommandLine::Parse(std::span<const std::string_view> arguments) {
    CommandLine line;
    for (ArgumentReader reader(arguments); reader.Next();) {
        if (reader.Is("--help") || reader.Is("-h"))
            return {.action = Action::ShowHelp};
        if (reader.Is("--version"))
            return {.action = Action::ShowVersion};
        if (reader.Is("--data-dir"))
            line.dataFolder = reader.TakeValue();
        else if (reader.Is("--content"))
            line.contentFolder = reader.TakeValue();
        else if (reader.Is("--platform"))
            line.platform = PlatformNamed(reader.TakeValue());
        else
            reader.Refuse();
    }
    if (line.dataFolder.empty())
        line.dataFolder = DefaultDataFolder();
    if (line.contentFolder.empty())
        line.contentFolder = Engine::DefaultContentFolder();
    return line;
}

std::string_view CommandLine::Help() {
    return R"(usage: brindlecove [options]

  --data-dir DIR    where saved games, settings and the log are kept
                    (default: $XDG_DATA_HOME/brindlecove or ~/.local/share/brindlecove)
  --content DIR     the game's content (default: the nearest 'content' beside or above the program)
  --platform NAME   play by the rules of 'desktop' (default), 'android' or 'iphone'
  --version         print the version
  --help            print this text
)";
}

}
