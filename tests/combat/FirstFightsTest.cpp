#include "characters/CharacterInputManager.h"
#include "combat/FightGame.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/Button.h"
#include "quests/IWorldPosition.h"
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
/// How long a beginner takes to read a line, and to find the action button once the fight is theirs.
constexpr float readingTime = 1;
constexpr float reactionTime = 1;

/// Follows the arrow until the fight's ground is in sight, and then holds the mouse a little beyond the middle of it,
/// where the arrow points, as a beginner does, until the crabs come and a line stops the player.
void WalkOntoTheFightingGround(StartedGame& game, const FirstFight& fight) {
    constexpr float inSight = 4;
    constexpr float beyond = 2;
    constexpr float longestLanding = 3;
    const auto& nodes = Content::Load<QuestGraph>("Assets/Quests/" + fight.quest)->Nodes();
    const auto arrival = std::ranges::find(nodes, fight.arrival, [](const Ref<Node>& node) { return node->Name(); });
    const Vec2 ground =
        SceneManager::Instance()->GetMarkerPositionByLabel(arrival->As<IWorldPosition>()->GetPositionMarker());
    ASSERT_TRUE(QuestPlayer(game, Device::Keyboard)
                    .PlayUntil(
                        [&] {
                            return Distance(StartedGame::Player().Owner().Position2D(), ground) < inSight ||
                                   !FightGame::Enemies().empty();
                        },
                        120));
    const Vec2 held = ground + glm::normalize(ground - game.Player().Owner().Position2D()) * beyond;
    const float until = Time::Now() + longestLanding;
    while (Time::Now() < until && (FightGame::Enemies().empty() || !CharacterInputManager::Instance()->IsInputLocked()))
        game.hands.PressMouse(Camera::Main()->WorldToScreenPoint(held));
    game.hands.ReleaseMouse();
    ASSERT_FALSE(FightGame::Enemies().empty());
}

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

// A beginner walks onto the ground where the arrow points, then stands still and holds the action button until the
// fight ends, letting go only to read a line.
TEST_P(FirstFights, ABeginnerWhoStandsAndHoldsTheActionButtonWinsWithMoreThanHalfTheirHealth) {
    for (const bool mouse : {false, true}) {
        SCOPED_TRACE(mouse ? "mouse" : "keys");
        StartedGame game(ArrivingAt(GetParam()));
        WalkOntoTheFightingGround(game, GetParam());
        const float start = Time::Now();
        const DialogueSystem& dialogue = *UIManager::Instance()->dialogueSystem;
        float lowest = 1;
        // Runs the game for a while, and notes the lowest health in every frame of it.
        const auto wait = [&game, &lowest](float seconds) {
            const float until = Time::Now() + seconds;
            do {
                game.Step();
                const EntityStats& stats = *StartedGame::Player().Stats();
                lowest = std::min(lowest, static_cast<float>(stats.Health()) / static_cast<float>(stats.MaxHealth()));
            } while (Time::Now() < until);
        };
        bool holding = false;
        while (!game.Player().destroyed && !FightGame::Enemies().empty() && Time::Now() - start < fightTimeLimit) {
            if (dialogue.confirmationButton->Owner().ActiveInHierarchy()) {
                if (holding)
                    LetGoOfAction(game, mouse);
                holding = false;
                wait(readingTime);
                game.hands.Tap(Key::Enter);
            } else if (!holding && !CharacterInputManager::Instance()->IsInputLocked()) {
                wait(reactionTime);
                HoldAction(game, mouse);
                holding = true;
            } else {
                wait(0);
            }
        }
        EXPECT_FALSE(game.Player().destroyed);
        EXPECT_TRUE(FightGame::Enemies().empty());
        EXPECT_GT(lowest, 0.5f) << "the lowest share of health in the fight";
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
