/*
 * Reads the lines of a saves file and picks one. With a quest to look for, a single forward pass
 * returns the first save whose current quest matches, and remembers the first that merely offers
 * it as the fallback. The pass also gathers the current quests' names for the message when neither
 * is found.
 */
#include "app/StartingSave.h"

#include "engine/content/Json.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

namespace Brindlecove {

namespace {

Engine::Json Parsed(const std::string& save, std::size_t line) {
    std::string error;
    std::optional<Engine::Json> json = Engine::Json::Parse(save, error);
    if (!json || !json->IsObject())
        throw std::invalid_argument(fmt::format("line {} of the saves is not a saved game: {}", line + 1, error));
    return *json;
}

bool Offers(const Engine::Json& save, std::string_view quest) {
    // A save whose value here is not an array offers nothing, rather than being an error.
    const Engine::Json& available = save["questsAvailable"];
    return available.IsArray() && std::ranges::any_of(available.AsArray(), [quest](const Engine::Json& name) {
               return name.IsString() && name.AsString() == quest;
           });
}

}

std::string PickStartingSave(const std::vector<std::string>& saves, std::string_view quest) {
    if (saves.empty())
        throw std::invalid_argument("the saves file holds no saved game");
    // The last line is handed back unparsed, so its content is not checked here.
    if (quest.empty())
        return saves.back();
    std::optional<std::size_t> offered;
    // A set, so that the message names each quest once and in sorted order.
    std::set<std::string> quests;
    for (std::size_t line = 0; line < saves.size(); ++line) {
        const Engine::Json save = Parsed(saves[line], line);
        const Engine::Json& current = save["currentQuest"];
        if (current.IsString() && current.AsString() == quest)
            return saves[line];
        if (!offered && Offers(save, quest))
            offered = line;
        if (current.IsString() && !current.AsString().empty())
            quests.insert(current.AsString());
    }
    if (offered)
        return saves[*offered];
    std::string known;
    for (const std::string& name : quests)
        known += (known.empty() ? "" : ", ") + name;
    throw std::invalid_argument(fmt::format("no saved game is at the quest '{}' or offers it; they are at {}", quest,
                                            known.empty() ? "no quest" : known));
}

std::vector<std::string> ReadSaves(const std::string& file) {
    std::ifstream stream(file);
    if (!stream)
        throw std::invalid_argument(fmt::format("cannot read the saves file '{}'", file));
    std::vector<std::string> saves;
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty())
            saves.push_back(line);
    }
    return saves;
}

}
