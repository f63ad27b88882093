#include "characters/CharacterInputManager.h"
#include "combat/FightGame.h"
#include "engine/ui/controls/Button.h"
#include "quests/QuestGraph.h"
#include "quests/dialogue/DialogueSystem.h"
#include "support/ScreenPoints.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// The first fight that a region holds: the quest, the objective that leads to it, and where the player comes from.
struct FirstFight {
    std::string region;
    std::string quest;
    std::string arrival;
    std::string from = "default";
};

void PrintTo(const FirstFight& fight, std::ostream* out) {
    *out << fight.region;
}

class FirstFights : public testing::TestWithParam<FirstFight> {};

SaveSetup ArrivingAt(const FirstFight& fight) {
    const auto resume = [fight](SerializablePlayerData& data) {
        const auto& nodes = Content::Load<QuestGraph>("Assets/Quests/" + fight.quest)->Nodes();
        const auto arrival =
            std::ranges::find(nodes, fight.arrival, [](const Ref<Node>& node) { return node->Name(); });
        data.skillsUnlocked = data.skillsActive = {"skill_nanoblaster"};
        data.levelsUnlocked = {"Level 0", "Level 1", "Level 2"};
        data.questsAvailable = {fight.quest};
        data.currentQuest = fight.quest;
        data.currentQuestNodes = {static_cast<int>(arrival - nodes.begin())};
    };
    return {fight.region, fight.from, resume};
}

constexpr float fightTimeLimit = 120;

/// Holds the action down by the key, or by the mouse on the on-screen button.
void HoldAction(StartedGame& game, bool mouse) {
    if (mouse)
        game.hands.PressMouse(ScreenPointOf("Controls/Action"));
    else
        game.hands.Press(Key::Z);
}

void LetGoOfAction(StartedGame& game, bool mouse) {
    if (mouse)
        game.hands.ReleaseMouse();
    else
        game.hands.Release(Key::Z);
}

// A beginner walks to where the arrow points, then stands still and holds the action button until the fight ends,
// letting go only to read a line.
TEST_P(FirstFights, ABeginnerWhoStandsAndHoldsTheActionButtonWinsWithMoreThanHalfTheirHealth) {
    for (const bool mouse : {false, true}) {
        SCOPED_TRACE(mouse ? "mouse" : "keys");
        StartedGame game(ArrivingAt(GetParam()));
        ASSERT_TRUE(QuestPlayer(game, Device::Keyboard).PlayUntil([] { return !FightGame::Enemies().empty(); }, 120));
        const float start = Time::Now();
        const DialogueSystem& dialogue = *UIManager::Instance()->dialogueSystem;
        float lowest = 1;
        bool holding = false;
        while (!game.Player().destroyed && !FightGame::Enemies().empty() && Time::Now() - start < fightTimeLimit) {
            if (dialogue.confirmationButton->Owner().ActiveInHierarchy()) {
                if (holding)
                    LetGoOfAction(game, mouse);
                holding = false;
                game.hands.Tap(Key::Enter);
            } else if (!holding && !CharacterInputManager::Instance()->IsInputLocked()) {
                HoldAction(game, mouse);
                holding = true;
            } else {
                game.Step();
            }
            const EntityStats& stats = *game.Player().Stats();
            lowest = std::min(lowest, static_cast<float>(stats.Health()) / static_cast<float>(stats.MaxHealth()));
        }
        EXPECT_FALSE(game.Player().destroyed);
        EXPECT_TRUE(FightGame::Enemies().empty());
        EXPECT_GT(lowest, 0.5f) << "the lowest share of health in the fight";
        std::printf("%d %.2f\n", mouse, lowest);
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedRegions, FirstFights,
                         testing::Values(FirstFight{"Quay", "CrabsOnTheQuay", "to-the-mosaic"},
                                         FirstFight{"Market", "OilForTheLamp", "to-the-green", "market-gate"},
                                         FirstFight{"Dunes", "OilForTheLamp", "follow-the-tracks"},
                                         FirstFight{"Grotto", "IntoTheDark", "up-the-tunnel"},
                                         FirstFight{"Wreck", "TheDredger", "to-the-wreck", "wreck-gate"}),
                         [](const auto& info) { return info.param.region; });

}
}
