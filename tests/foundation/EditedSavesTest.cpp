/*
 * Starts the game from saves whose values are absurd but readable, and checks that the player can
 * still walk, save and start again. Each entry of the table changes the save data through its
 * function, and the parameterized test runs once per entry under that entry's name. Errors are
 * counted at both starts, because the second one loads what the game itself wrote after the first.
 */
#include "characters/entities/Character.h"
#include "foundation/data/DataManager.h"
#include "foundation/saves/SaveLoadService.h"
#include "support/StartedGame.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

constexpr int most = std::numeric_limits<int>::max();
constexpr int least = std::numeric_limits<int>::min();

struct Edit {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    std::string name;
    std::function<void(SerializablePlayerData&)> apply;
    /// The one error that the edit should cause when the game starts, if any.
    std::string error = {};
};

// Whatever a player may type into a save by hand that still reads as a save: each value of the right kind.
const std::vector<Edit> edits = {
    {"HugeAndNegativeCoins", [](auto& data) { data.currency = most; }},
    {"NegativeCoins", [](auto& data) { data.currency = least; }},
    {"StacksBeyondAnyLimit",
     [](auto& data) {
         // As plain ints the three stacks add up to 2147483647 - 2147483648 - 1 = -2, so a total
         // can be negative although one stack is huge.
         data.ownedDeployableItems = {{"Bench", most}, {"Bench", least}, {"Bench", -1}};
         data.ownedCollectableItems = {{"ModelShip", most}, {"ClockworkBird", -7}};
         data.ownedCollectableCards = {{"HarbourCard", least}};
     }},
    {"PropsFarOutsideTheYard",
     [](auto& data) {
         data.deployedItems = {{"Bench", most, least}, {"Bench", -1, -1}};
     }},
    {"AStartFarOffTheMap",
     [](auto& data) {
         // The tag is emptied so that the position is left to decide the start. 1e30 still fits a
         // float, but its square does not, so a squared distance becomes infinite.
         data.startingRegion.positionMarkerTag.clear();
         data.startingRegion.position = {1e30f, -1e30f};
     }},
    {"UnknownNamesEverywhere",
     [](auto& data) {
         data.startingRegion = {"Nobody", "", "Atlantis", "nowhere", {}};
         data.characterParty = {"nobody", ""};
         data.selectedCharacterMaps = {"no-such-hat"};
         data.unlockedCharacterMaps = {"no-such-coat"};
         data.ownedDeployableItems = {{"NoSuchProp", 2}};
         data.deployedItems = {{"NoSuchProp", 3, 3}};
         data.questsCompleted = {"NoSuchQuest"};
         data.questsAvailable = {"NoSuchQuest", ""};
         // Of all these unknown names, this is the one that the expected error speaks of.
         data.currentQuest = "NoSuchQuest";
         data.currentQuestNodes = {0, 1};
         data.permanentCharacterPositions = {{"Nobody", "x", "Atlantis", "", {3, 3}}};
         data.temporaryGlobalCharacterPositions = {{"Nobody", "", "", "", {1, 1}}};
         // One entry fails at the character, the other at the map of a character that exists.
         data.permanentCharacterMaps = {{"Nobody", {"hat"}}, {"Pip", {"no-such-hat"}}};
         data.permanentCharacterStates = {{"Nobody", {"sad"}}, {"Pip", {"no-such-mood"}}};
         data.skillsUnlocked = {"no-such-skill"};
         data.skillsActive = {"no-such-skill"};
         data.ownedStatUpgrades = {"NoSuchUpgrade"};
         data.statUpgrades = {"NoSuchUpgrade"};
         data.levelsUnlocked = {"NoSuchLevel"};
         data.ownedGameProducts = {"NoSuchProduct"};
     },
     "saved quest NoSuchQuest not found"},
    {"AQuestAtNodesThatItDoesNotHave",
     [](auto& data) {
         data.questsAvailable = {"FirstLight"};
         data.currentQuest = "FirstLight";
         // The quest is real; two indices lie below its first node and two beyond its last.
         data.currentQuestNodes = {least, -1, 100000, most};
     }},
    {"ACompletedQuestThatIsAlsoCurrent",
     [](auto& data) {
         data.questsCompleted = {"FirstLight", "FirstLight"};
         data.questsAvailable = {"FirstLight"};
         data.currentQuest = "FirstLight";
         data.currentQuestNodes = {};
     }},
    {"EveryUpgradeAThousandTimes",
     [](auto& data) {
         // Both lists grow in step to 5000 entries, so each applied upgrade is also an owned one.
         for (int copy = 0; copy < 1000; ++copy) {
             for (const char* upgrade : {"AttackSpeed", "Damage", "Defense", "Health", "MoveSpeed"}) {
                 data.ownedStatUpgrades.emplace_back(upgrade);
                 data.statUpgrades.emplace_back(upgrade);
             }
         }
     }},
    {"ActiveSkillsThatWereNeverUnlocked",
     [](auto& data) {
         data.skillsActive = {"skill_hoverboard", "skill_ropelure"};
     }},
    {"ADoubledParty",
     [](auto& data) {
         // Five places in the party, but only two different characters.
         data.characterParty = {"Odile", "Odile", "Pip", "Pip", "Pip"};
     }},
};

// GoogleTest finds this by the namespace of Edit; without it a failure would print the raw bytes
// of the struct.
void PrintTo(const Edit& edit, std::ostream* stream) {
    *stream << edit.name;
}

class EditedSaves : public testing::TestWithParam<Edit> {};

TEST_P(EditedSaves, StartAGameThatThePlayerCanWalkIn) {
    const Edit& edit = GetParam();
    StartedGame game({.region = "Yard", .edit = edit.apply});
    const int errorsAtTheFirstStart = edit.error.empty() ? 0 : 1;
    EXPECT_EQ(game.TakeErrors(edit.error), errorsAtTheFirstStart);
    const Vec2 start = StartedGame::Player().Owner().Position2D();
    game.hands.Hold(Key::D, 1);
    game.Run(1.5f);
    // An infinite x would pass the distance check below, so it is ruled out here.
    EXPECT_TRUE(std::isfinite(StartedGame::Player().Owner().Position2D().x));
    EXPECT_GT(Distance(StartedGame::Player().Owner().Position2D(), start), 0.5f);

    // On top of 2147483647 coins a plain int sum would overflow, and the save has to succeed all
    // the same.
    game.Data().AddCurrency(most);
    EXPECT_TRUE(DataManager::Instance()->SavePlayerData());
    game.Restart();
    // A name that the first save could not keep is gone by the second start.
    EXPECT_LE(game.TakeErrors(edit.error), errorsAtTheFirstStart);
    EXPECT_TRUE(StartedGame::Player().Owner().ActiveInHierarchy());
}

// The empty prefix leaves the suite's name as it is, and the last argument names each test after
// its edit instead of numbering it.
INSTANTIATE_TEST_SUITE_P(, EditedSaves, testing::ValuesIn(edits),
                         [](const testing::TestParamInfo<Edit>& info) { return info.param.name; });

}
}
