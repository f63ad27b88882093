/*
 * Plays the FirstLight quest from a new save and checks what the player data holds at its end. One
 * test does so for each of three input devices, one saves and restarts at the steps it meets, and
 * one stops midway to see where Pip stands. The helpers read the running game through its
 * singletons, so a StartedGame must exist before they are called.
 */
#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/CharacterDef.h"
#include "quests/QuestEventNode.h"
#include "quests/QuestManager.h"
#include "support/players/QuestPlayer.h"

#include <gmock/gmock.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using Device = QuestPlayer::Device;

const SaveSetup newGame{.edit = [](SerializablePlayerData& data) { data.questsAvailable = {"FirstLight"}; }};

// A completed quest is not enough: while input is still locked, play has not been handed back to
// the player.
bool IsOver() {
    return !StartedGame::Data().questsCompleted.empty() && !CharacterInputManager::Instance()->IsInputLocked();
}

// Several nodes can be active at once, so one match among them is enough.
bool IsAt(std::string_view step) {
    const auto& active = QuestManager::Instance()->activeQuestNodes;
    return std::ranges::any_of(active, [step](const auto& node) { return node->Name() == step; });
}

void ExpectTheHarbourToBeOpen() {
    EXPECT_THAT(StartedGame::Data().questsCompleted, ElementsAre("FirstLight"));
    EXPECT_THAT(StartedGame::Data().levelsUnlocked, ElementsAre("Level 0", "Level 1"));
    EXPECT_EQ(StartedGame::Data().characterParty.size(), 2u);
}

class FirstLightByDevice : public testing::TestWithParam<Device> {};

TEST_P(FirstLightByDevice, IsPlayedToItsEndAndSaved) {
    StartedGame game(newGame);
    QuestPlayer player(game, GetParam());
    ASSERT_TRUE(player.PlayUntil(IsOver)) << QuestManager::Instance()->activeQuestNodes.front()->Name();

    // The restart comes before the check, so that the data compared is what was loaded again, not
    // what play left in memory.
    game.Restart();
    ExpectTheHarbourToBeOpen();
}

INSTANTIATE_TEST_SUITE_P(, FirstLightByDevice, testing::Values(Device::Keyboard, Device::Gamepad, Device::Touch),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

TEST(FirstLight, SurvivesQuittingAtEveryStep) {
    StartedGame game(newGame);
    QuestPlayer player(game, Device::Keyboard);
    std::set<std::string> visited;
    const auto isAtNewStep = [&visited] {
        const auto isNew = [&visited](const auto& node) {
            return node->Quest()->Name() == "FirstLight" && !visited.contains(node->Name());
        };
        return std::ranges::any_of(QuestManager::Instance()->activeQuestNodes, isNew);
    };

    // Active steps are noted before play goes on; otherwise isAtNewStep would hold at once and the
    // same step would be saved again and again. IsOver ends the last round, when no new step is
    // left to come.
    while (StartedGame::Data().questsCompleted.empty()) {
        for (const Ref<QuestEventNode>& node : QuestManager::Instance()->activeQuestNodes)
            visited.insert(node->Name());
        ASSERT_TRUE(DataManager::Instance()->SavePlayerData());
        game.Restart();
        ASSERT_TRUE(player.PlayUntil([&] { return isAtNewStep() || IsOver(); }, 120))
            << QuestManager::Instance()->activeQuestNodes.front()->Name();
    }
    EXPECT_THAT(visited, testing::IsSupersetOf({"opening-comic", "welcome", "oil-the-telescope", "tell-maren"}));
    ExpectTheHarbourToBeOpen();
}

TEST(FirstLight, PipReachesTheTelescopeBeforeThePlayerIsAskedToOilIt) {
    StartedGame game(newGame);
    QuestPlayer player(game, Device::Keyboard);
    ASSERT_TRUE(player.PlayUntil([] { return IsAt("pip-leads-the-way"); }));
    game.Step();
    EXPECT_TRUE(CharacterInputManager::Instance()->IsInputLocked()) << "the player watches Pip lead the way";
    ASSERT_TRUE(game.RunUntil([] { return IsAt("oil-the-telescope"); }, 6));
    const Ref<Character> pip =
        EntityManager::Instance()->GetCharacterByDef(Content::Load<CharacterDef>("Resources/CharacterDefs/Pip"));
    // Pip at (34, 15.2) would be about 0.64 away and pass.
    EXPECT_LT(Distance(pip->Owner().Position2D(), Vec2(33.5f, 14.8f)), 1.f);
}

}
}
