/*
 * Checks which saved game is picked for a wanted quest, which messages explain that none can be
 * picked, and how the command line treats a start from saves. The saves are JSON texts, and the
 * expected pick is compared as a whole text.
 */
#include "app/StartingSave.h"
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

TEST(StartingSave, PicksTheFirstSaveAtTheQuestElseTheFirstThatOffersIt) {
    const std::vector<std::string> saves = {
        R"({"currentQuest": "FirstLight", "questsAvailable": ["FirstLight"]})",
        R"({"currentQuest": "CrabsOnTheQuay", "questsAvailable": ["CrabsOnTheQuay", "Postbox"]})",
        R"({"currentQuest": "Postbox", "questsAvailable": ["Postbox"]})",
        R"({"currentQuest": "Postbox", "questsAvailable": ["Postbox"], "currency": 20})",
        R"({"currentQuest": "OilForTheLamp", "questsAvailable": ["OilForTheLamp", "Postbox"]})",
    };
    // With no quest named, the last save is picked. For `Postbox`, save 1 already offers it, but
    // save 2 is at it and so goes first; save 3 is at it too but comes later.
    for (const auto& [quest, picked] :
         {std::pair<std::string, std::size_t>{"", 4}, {"FirstLight", 0}, {"Postbox", 2}, {"OilForTheLamp", 4}})
        EXPECT_EQ(PickStartingSave(saves, quest), saves[picked]) << quest;

    // A quest that is only offered: the player starts where it can be begun.
    EXPECT_EQ(PickStartingSave({saves[0], saves[1]}, "Postbox"), saves[1]);
}

TEST(StartingSave, SaysWhatTheSavesHoldWhenNoneFits) {
    const std::vector<std::string> saves = {R"({"currentQuest": "FirstLight", "questsAvailable": []})"};
    // Gives the message of the fault, or an empty text if nothing was thrown, so that a missing
    // fault fails the comparison.
    const auto faultOf = [](const std::vector<std::string>& from, std::string_view quest) {
        try {
            PickStartingSave(from, quest);
        } catch (const std::invalid_argument& fault) {
            return std::string(fault.what());
        }
        return std::string();
    };
    EXPECT_EQ(faultOf(saves, "CellarCrabs"),
              "no saved game is at the quest 'CellarCrabs' or offers it; they are at FirstLight");
    EXPECT_EQ(faultOf({}, ""), "the saves file holds no saved game");
    // `rfind` from position 0 can match only at the very start, so the rest of the message is left
    // open.
    EXPECT_EQ(faultOf({"{\"currentQuest\": "}, "FirstLight").rfind("line 1 of the saves is not a saved game", 0), 0);
}

TEST(StartingSave, IsKeptApartFromThePlayersOwnGames) {
    const std::vector<std::string_view> fromSaves = {"--from-saves", "campaign.jsonl", "--quest", "Postbox"};
    const CommandLine line = CommandLine::Parse(fromSaves);
    EXPECT_EQ(line.quest, "Postbox");
    EXPECT_EQ(line.dataFolder, std::filesystem::temp_directory_path() / "brindlecove-from-saves");
    // A quest without a saves file is refused.
    const std::vector<std::string_view> questAlone = {"--quest", "Postbox"};
    EXPECT_THROW(CommandLine::Parse(questAlone), std::invalid_argument);
}

}
}
