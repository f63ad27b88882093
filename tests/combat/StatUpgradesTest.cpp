/*
 * Starts games from a prepared save and content written by the test, then checks what upgrades and
 * rewards do to the player's stats. Owning fills the two lists in the save, RoundNumbers supplies
 * the definitions, and PickUp adds an upgrade to the running game. The owned list and the active
 * list are separate, so a copy can be owned without counting towards a stat.
 */
#include "combat/upgrades/StatUpgrades.h"

#include "combat/SkillGame.h"
#include "engine/animation/Animator.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/RewardDef.h"

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

/// A player and upgrades with numbers of the test's own, so that tuning the game changes nothing here.
GameSetup RoundNumbers() {
    GameSetup setup;
    setup.files["Resources/CharacterDefs/Player.json"] = R"({"type": "CharacterDef", "id": "player", "health": 100,
        "damage": 10, "defense": 50, "moveSpeed": 8, "instanceTemplate": "Templates/Characters/Player",
        "rigName": "PlayerRig"})";
    for (const std::string attribute : {"Health", "Defense", "Damage", "MoveSpeed", "AttackSpeed"})
        setup.files["Resources/StatUpgrades/" + attribute + ".json"] =
            R"({"type": "StatUpgrade", "percent": 15, "attribute": ")" + attribute + "\"}";
    return setup;
}

SaveSetup Owning(std::vector<std::string> owned, std::vector<std::string> active) {
    return {.edit = [=](SerializablePlayerData& data) {
        data.ownedStatUpgrades = owned;
        data.statUpgrades = active;
    }};
}

void PickUp(const std::string& upgrade) {
    StartedGame::Player().GetComponent<StatUpgrades>()->AddNewStatUpgrade(
        Resources::Load<StatUpgrade>("StatUpgrades/" + upgrade));
}

TEST(StatUpgrades, RaiseEachStatOfANewPlayer) {
    // RoundNumbers writes no file for Withdrawn; the upgrades beside it must still count.
    const std::vector<std::string> all{"Health",    "Health",      "Defense",  "Damage",
                                       "MoveSpeed", "AttackSpeed", "Withdrawn"};
    StartedGame game(Owning(all, all), RoundNumbers());
    const EntityStats& stats = *game.Player().Stats();

    // Two copies add up instead of compounding: 100 + 15 + 15 is 130, where 100 x 1.15 x 1.15
    // would give 132.
    EXPECT_EQ(stats.MaxHealth(), 130);
    EXPECT_EQ(stats.Health(), 130);
    // 10 x 1.15 is 11.5, cut to 11.
    EXPECT_EQ(stats.Damage(), 11);
    // An upgrade grants a share of the 50 in the definition: 7.5, cut to 7. Without one, defense
    // is 0, as the next test shows.
    EXPECT_EQ(stats.Defense(), 7);
    EXPECT_FLOAT_EQ(stats.MoveSpeed(), 9.2f);
    EXPECT_FLOAT_EQ(game.Player().animator->GetFloat("AttackSpeed"), 1.15f);
}

TEST(StatUpgrades, ANewCopyWorksUnlessItsAttributeIsSwitchedOff) {
    // Damage is owned but not active, which is how a switched off attribute appears in the save.
    StartedGame game(Owning({"Damage"}, {}), RoundNumbers());
    const EntityStats& stats = *game.Player().Stats();
    EXPECT_EQ(stats.Defense(), 0);

    for (const char* upgrade : {"Damage", "Health", "Health"})
        PickUp(upgrade);
    EXPECT_EQ(stats.Damage(), 10);
    EXPECT_EQ(stats.MaxHealth(), 130);
    // A pickup during play raises the maximum and leaves current health where it was.
    EXPECT_EQ(stats.Health(), 100);
    // One copy from the save and three picked up. The new Damage copy counts here but stays out of
    // the active list below.
    EXPECT_EQ(game.Data().ownedStatUpgrades.size(), 4u);
    EXPECT_THAT(game.Data().statUpgrades, ElementsAre(testing::StrCaseEq("Health"), testing::StrCaseEq("Health")));
}

TEST(Rewards, GrantWhatGoesWithTheirTypeAndOutlastASave) {
    // "Empty" is a Skill reward that refers to an upgrade alone. If that were granted too, maximum
    // health would be 130 instead of 115.
    const std::map<std::string, std::string> rewards{
        {"Upgrade", R"("_type": "StatUpgrade", "_statUpgrade": "Resources/StatUpgrades/Health")"},
        {"Skill", R"("_type": "Skill", "_skill": "Resources/SkillDefs/skill_nanoblaster")"},
        {"Hat", R"("_type": "Cosmetic", "_characterMap": "Resources/CharacterMaps/Player/headgear_crown")"},
        {"Empty", R"("_type": "Skill", "_statUpgrade": "Resources/StatUpgrades/Health")"},
    };
    GameSetup setup = RoundNumbers();
    for (const auto& [name, fields] : rewards)
        setup.files["Assets/TestRewards/" + name + ".json"] = R"({"type": "RewardDef", )" + fields + "}";
    StartedGame game({}, setup);
    const auto expectGranted = [&game] {
        EXPECT_EQ(game.Player().Stats()->MaxHealth(), 115);
        EXPECT_TRUE(game.Player().canAttack);
        EXPECT_THAT(game.Data().unlockedCharacterMaps, testing::Contains("headgear_crown"));
    };

    for (const Ref<RewardDef>& reward : Content::LoadAll<RewardDef>("Assets/TestRewards"))
        reward->Redeem();
    game.Step();
    expectGranted();

    ASSERT_TRUE(DataManager::Instance()->SavePlayerData());
    game.Restart();
    // Maximum health is still 115: loading the save must not add the upgrade a second time.
    expectGranted();
}

}
}
