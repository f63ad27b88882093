/*
 * Turns the program's arguments into a CommandLine. One pass over the options stores what was
 * given, then checks and defaults that depend on several options run once all are known. Mistakes
 * leave as std::invalid_argument, whose text is shown to the player.
 */
#include "app/CommandLine.h"

#include "app/ArgumentReader.h"
#include "engine/Application.h"

#include <cstdlib>
#include <stdexcept>

namespace Brindlecove {

namespace {

std::filesystem::path DefaultDataFolder() {
    // A relative XDG_DATA_HOME is passed over in favour of HOME, since it would make the folder
    // depend on the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && std::filesystem::path(data).is_absolute())
        return std::filesystem::path(data) / "brindlecove";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/brindlecove";
    throw std::invalid_argument("HOME is not set, so saved games need a --data-dir");
}

Engine::Platform PlatformNamed(std::string_view name) {
    // Names match exactly, so 'Android' is refused.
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
        // Returns at once and drops what was read so far: '--help --bogus' shows the help, while
        // '--bogus --help' is refused.
        if (reader.Is("--help") || reader.Is("-h"))
            return {.action = Action::ShowHelp};
        if (reader.Is("--version"))
            return {.action = Action::ShowVersion};
        // A repeated option overwrites the earlier value, so the last one wins.
        if (reader.Is("--data-dir"))
            line.dataFolder = reader.TakeValue();
        else if (reader.Is("--content"))
            line.contentFolder = reader.TakeValue();
        else if (reader.Is("--platform"))
            line.platform = PlatformNamed(reader.TakeValue());
        else if (reader.Is("--from-saves"))
            line.savesFile = reader.TakeValue();
        else if (reader.Is("--quest"))
            line.quest = reader.TakeValue();
        else
            reader.Refuse();
    }
    // Checked after the loop so that --quest may come before --from-saves.
    if (!line.quest.empty() && line.savesFile.empty())
        throw std::invalid_argument("--quest picks a save from --from-saves FILE");
    // A save to try content with is kept apart from the player's own games.
    if (line.dataFolder.empty() && !line.savesFile.empty())
        line.dataFolder = std::filesystem::temp_directory_path() / "brindlecove-from-saves";
    // Comes after the default for --from-saves: a start from a saves file has its folder by now,
    // and so works without HOME or XDG_DATA_HOME.
    if (line.dataFolder.empty())
        line.dataFolder = DefaultDataFolder();
    if (line.contentFolder.empty())
        line.contentFolder = Engine::DefaultContentFolder();
    return line;
}

std::string_view CommandLine::Help() {
    // Repeats the defaults that the code above sets, so a change to one needs a change to the
    // other.
    return R"(usage: brindlecove [options]

  --data-dir DIR    where saved games, settings and the log are kept
                    (default: $XDG_DATA_HOME/brindlecove or ~/.local/share/brindlecove)
  --content DIR     the game's content (default: the nearest 'content' beside or above the program)
  --platform NAME   play by the rules of 'desktop' (default), 'android' or 'iphone'
  --from-saves FILE continue from a saved game in FILE, one to a line, such as the campaign.jsonl that
                    'brindlecove-playthrough --saves DIR' leaves in DIR: the last one, unless --quest picks another;
                    it goes into the first slot of --data-dir (default: a folder of its own in the temporary folder)
  --quest NAME      the first of those saves at which the quest NAME is under way, else the first that offers it
  --version         print the version
  --help            print this text
)";
}

}
