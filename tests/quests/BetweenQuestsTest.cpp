/*
 * Plays the seams between quests: the way to the chart table as one quest ends, quests that start
 * on arrival, and prizes that must be saved before the player is sent on. Most tests start a game
 * from an edited save, let it run until a condition holds, and read the banner, the arrows and the
 * input lock. The prize test plays nothing and walks the nodes of the authored quest graphs
 * instead. Conditions fetch the changing state each time they are asked, since it differs from
 * frame to frame.
 */
#include "characters/CharacterInputManager.h"
#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/ObjectiveEventNode.h"
#include "quests/QuestEventNode.h"
#include "quests/QuestGraph.h"
#include "quests/QuestManager.h"
#include "quests/nodes/flow/FlowNodes.h"
#include "quests/nodes/rewards/PopupNodes.h"
#include "quests/nodes/rewards/ResourceNodes.h"
#include "quests/pointers/ObjectivePointer.h"
#include "support/HeadlessGame.h"
#include "support/ScreenPoints.h"
#include "support/StartedGame.h"
#include "support/players/QuestPlayer.h"
#include "ui/notifications/Banners.h"
#include "world/hub/TimeLabPropTrigger.h"

#include <gtest/gtest.h>

#include <set>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

// Saves refer to quest nodes by position, so this turns a node's name into its index. A name that
// no node bears gives the number of nodes, one past the last valid index.
int IndexOf(const std::string& quest, std::string_view step) {
    const auto& nodes = Content::Load<QuestGraph>("Assets/Quests/" + quest)->Nodes();
    return static_cast<int>(std::ranges::find_if(nodes, [step](const auto& node) { return node->Name() == step; }) -
                            nodes.begin());
}

/// The words of the objective banner, while it shows.
std::string ObjectiveWords() {
    SceneObject& banner = *FindOnScreen("Controls/Objective");
    // A banner that is still fading counts as wordless here, so a test that waits for words also
    // waits for the fade to finish.
    if (CanvasGroup::StateOf(banner).alpha < 1)
        return "";
    const auto& objective = *banner.GetComponent<UI::ObjectiveNotification>();
    return objective.Title()->GetText() + " " + objective.Description()->GetText();
}

bool AnArrowPointsAt(Vec2 place) {
    constexpr float near = 0.01f;
    // Compares in the plane, dropping the pointer's depth. A target 0.005 off still matches, one
    // 0.02 off does not.
    return std::ranges::any_of(FindComponents<ObjectivePointer>(), [place](const auto& pointer) {
        return glm::distance(Vec2(pointer->pointTowardsPosition), place) < near;
    });
}

// One case of the suite below: the quest to resume and the node to resume it at.
struct Ending {
    std::string quest;
    /// Maren's line that sends the player to the chart table.
    std::string line;
};

// GoogleTest finds this by the type's namespace and then names a case by its quest in messages, so
// it must stay in the same namespace as the type.
void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.quest;
}

/// The workshop, with the quest under way at Maren's line that sends the player to the chart table.
SaveSetup AtMarensLine(const Ending& ending) {
    // The edit is kept in the returned setup and outlives this call, so it holds its own copy of
    // the ending and not a reference.
    return {.edit = [ending](SerializablePlayerData& data) {
        data.questsAvailable = {ending.quest};
        data.currentQuest = ending.quest;
        data.currentQuestNodes = {IndexOf(ending.quest, ending.line)};
    }};
}

class TheWayToTheChartTable : public testing::TestWithParam<Ending> {};

TEST_P(TheWayToTheChartTable, IsShownUntilThePlayerStandsAtItWithItsChartOnTheActionButton) {
    const Ending& ending = GetParam();
    StartedGame game(AtMarensLine(ending));
    QuestPlayer player(game, Device::Keyboard);
    const Vec2 spot = SceneManager::Instance()->GetMarkerPositionByLabel("chart-spot");
    const CharacterInputManager& input = *CharacterInputManager::Instance();
    int ledFrames = 0;
    // The condition also counts: whenever it is asked, it adds one to `ledFrames` if the player is
    // free and both words and arrow lead to the spot. Its own answer is true once no quest is
    // current and the input is unlocked.
    const auto isOver = [&] {
        const bool isLed = ObjectiveWords().find("chart table") != std::string::npos && AnArrowPointsAt(spot);
        ledFrames += !input.IsInputLocked() && isLed;
        return !QuestManager::Instance()->currentQuest && !input.IsInputLocked();
    };
    ASSERT_TRUE(player.PlayUntil(isOver, 60));
    EXPECT_GT(ledFrames, 0) << "no words and arrow led to the chart table before the quest ended";

    game.Run(0.5f);
    const Ref<ObjectiveTrigger> target = input.currentObjectiveTrigger;
    // The cast gives null for no trigger as well as for one of another kind. It has to stop the
    // test, because the next line follows the pointer.
    ASSERT_TRUE(target.As<TimeLabPropTrigger>()) << "the player is left off the chart table's spot";
    EXPECT_EQ(target->Owner().Parent()->Name(), "ChartTable");
}

/// Whether the words and an arrow lead to the chart table: straight to its ring in the workshop, else to the way out
/// towards the workshop.
bool IsLedToTheChartTable() {
    SceneManager& scenes = *SceneManager::Instance();
    const auto workshop = Content::Load<RegionDef>("Assets/Regions/Workshop");
    // The marker is looked up only in the workshop. From elsewhere the target is the transition
    // towards the next region on the way there, which need not be the workshop itself.
    const Vec2 target = scenes.currentRegion == workshop
                            ? scenes.GetMarkerPositionByLabel("chart-spot")
                            : Vec2(scenes.GetTransitionTriggerPositionByTargetRegion(
                                  scenes.regionProcessor.GetNextRegionBetween(scenes.currentRegion, workshop)));
    return ObjectiveWords().find("chart table") != std::string::npos && AnArrowPointsAt(target);
}

// The quest ends at the chart table, but the next one waits in another level, which only the chart leads to.
TEST_P(TheWayToTheChartTable, IsStillShownAfterTheQuestHasEndedWhereverThePlayerGoesAndAfterAResume) {
    const Ending& ending = GetParam();
    StartedGame game(AtMarensLine(ending));
    QuestPlayer player(game, Device::Keyboard);
    const CharacterInputManager& input = *CharacterInputManager::Instance();
    const auto isOver = [&] { return !QuestManager::Instance()->currentQuest && !input.IsInputLocked(); };
    ASSERT_TRUE(player.PlayUntil(isOver, 60));
    const auto isLed = [] { return IsLedToTheChartTable(); };
    // This and the later stages expect without stopping, so one run tells at which of them the way
    // is lost.
    EXPECT_TRUE(game.RunUntil(isLed, 2)) << "nothing leads on once the quest is over, at the table";

    const auto yard = Content::Load<RegionDef>("Assets/Regions/Yard");
    SceneManager::Instance()->GoToRegion(yard, "default");
    // The region change takes time; asked before the arrival, the condition could still see the
    // old region.
    game.AwaitArrival();
    EXPECT_TRUE(game.RunUntil(isLed, 2)) << "nothing leads back from the yard";

    // A failed save ends the test, since the rest is about resuming from this very state.
    ASSERT_TRUE(DataManager::Instance()->SavePlayerData());
    // `input` was fetched before the restart and is not used after it; the later checks ask for
    // the scene manager anew.
    game.Restart();
    EXPECT_TRUE(game.RunUntil(isLed, 4)) << "nothing leads on after a resume, in "
                                         << SceneManager::Instance()->currentRegion->Name();
    SceneManager::Instance()->GoToRegion(Content::Load<RegionDef>("Assets/Regions/Workshop"), "default");
    game.AwaitArrival();
    EXPECT_TRUE(game.RunUntil(isLed, 2)) << "nothing leads to the table in the workshop after a resume";
}

// The empty prefix and the naming function make each test name end in its quest, such as
// "/FirstLight". Names must differ within the suite and hold only letters, digits and underscores.
// Both tests above run for both endings.
INSTANTIATE_TEST_SUITE_P(, TheWayToTheChartTable,
                         testing::Values(Ending{"FirstLight", "chart-table"}, Ending{"OilForTheLamp", "lamp-oil-and"}),
                         [](const auto& info) { return info.param.quest; });

// One case: the quest, the region that the game starts in and later enters again, and the state
// that must already be set.
struct Kickoff {
    std::string quest;
    std::string region;
    /// The kept state that the quest before leaves, which lets this one start by itself.
    std::string state;
};

void PrintTo(const Kickoff& kickoff, std::ostream* out) {
    *out << kickoff.quest;
}

class AQuestThatStartsByItself : public testing::TestWithParam<Kickoff> {};

// Going home from the pause menu puts the quest under way back to its start, and the chart brings the player to the
// region where it starts; it starts there by itself again instead of waiting in its ring without words.
TEST_P(AQuestThatStartsByItself, StartsByItselfAgainAfterTheGameWentHomeInTheMiddleOfIt) {
    const Kickoff& kickoff = GetParam();
    StartedGame game({kickoff.region, "default", [&](SerializablePlayerData& data) {
                          data.questsAvailable = {kickoff.quest};
                          data.worldPermanentStates = {kickoff.state};
                      }});
    const auto isUnderWay = [&] {
        // Between quests there is no current quest, so the reference is tested before its name is
        // read.
        const Ref<QuestGraph> quest = QuestManager::Instance()->currentQuest;
        return quest && quest->Name() == kickoff.quest;
    };
    ASSERT_TRUE(game.RunUntil(isUnderWay, 5)) << "the quest did not start on arrival";
    game.Run(3);
    // Three seconds on, the quest must still be running, or the reset below would have nothing to
    // interrupt.
    ASSERT_TRUE(isUnderWay());

    QuestManager::Instance()->ResetAllAvailableQuests();
    // Without this check a reset that left the quest running would let the last expectation pass
    // by itself.
    ASSERT_FALSE(isUnderWay());
    SceneManager::Instance()->GoToRegion(Content::Load<RegionDef>("Assets/Regions/" + kickoff.region), "default");
    game.AwaitArrival();
    EXPECT_TRUE(game.RunUntil(isUnderWay, 5)) << "the quest waits at its start after going home";
}

INSTANTIATE_TEST_SUITE_P(, AQuestThatStartsByItself,
                         testing::Values(Kickoff{"CrabsOnTheQuay", "Quay", "harbour-kickoff"},
                                         Kickoff{"OilForTheLamp", "Market", "market-kickoff"},
                                         Kickoff{"IntoTheDark", "Grotto", "caves-kickoff"},
                                         Kickoff{"TheDredger", "Wreck", "wreck-kickoff"}),
                         [](const auto& info) { return info.param.quest; });

/// The way from a node on to the first save: every node reached before one, down each way out.
void FindWaitsBeforeASave(const Engine::Node& node, std::vector<std::string>& way, std::set<const Engine::Node*>& seen,
                          std::vector<std::string>& waits) {
    // `way` holds the names from the start node down to the present one, pushed before a descent
    // and popped after it. `seen` is shared by the branches, so loops end and a wait is reported
    // by the first way that reaches it. For a prize that leads to B and then to objective C, the
    // result is " > B > C"; a save in between gives nothing.
    for (const OutputPort* port : node.Outputs()) {
        for (const Ref<Engine::Node>& next : port->connections) {
            // A save closes this branch only; others from the same node are still followed. Saves
            // are tested before the insertion and so never enter `seen`.
            if (!next || next.As<SaveProgress>() || !seen.insert(next.Get()).second)
                continue;
            way.push_back(next->Name());
            // The walk stops at an objective, so a second objective behind it is not reported
            // along this way.
            if (next.As<ObjectiveEventNode>()) {
                std::string words;
                for (const std::string& step : way)
                    words += " > " + step;
                waits.push_back(words);
            } else {
                FindWaitsBeforeASave(*next, way, seen, waits);
            }
            way.pop_back();
        }
    }
}

// A quest that gives its prizes and then sends the player on saves first: quitting on the way loses nothing.
TEST(QuestEndings, SaveWhatTheyGiveBeforeThePlayerIsSentOn) {
    const HeadlessGame game;
    // The list is read from the manager's template, so a quest added there is checked without a
    // change here.
    const DataManager& authored =
        *Content::Load<Template>("Templates/Managers/DataManager")->GetComponent<DataManager>();
    // With an empty list the loop would check nothing and the test would pass.
    ASSERT_FALSE(authored.quests.empty());
    for (const Ref<QuestGraph>& quest : authored.quests) {
        for (const auto& node : quest->Nodes()) {
            const Ref<Engine::Node> given = node;
            // These kinds of node count as prizes; a new kind has to be added here to be checked.
            if (!given.As<GiveGold>() && !given.As<GiveDeployableItem>() && !given.As<GiveResourceItem>() &&
                !given.As<SkillUnlock>())
                continue;
            std::vector<std::string> way;
            std::set<const Engine::Node*> seen;
            std::vector<std::string> waits;
            FindWaitsBeforeASave(*node, way, seen, waits);
            // The failure does not stop the loop, so one run names the unsaved waits of all
            // quests.
            for (const std::string& wait : waits)
                ADD_FAILURE() << quest->Name() << ": " << node->Name() << wait << " waits for the player unsaved";
        }
    }
}

TEST(QuestKickoff, LeavesThePlayerFreeOnArrivalWhileItsQuestIsUnderWay) {
    StartedGame game({"Grotto", "default", [](SerializablePlayerData& data) {
                          data.questsAvailable = {"IntoTheDark"};
                          data.worldPermanentStates = {"caves-kickoff"};
                      }});
    const CharacterInputManager& input = *CharacterInputManager::Instance();
    const auto isLedToTheLanding = [&] {
        return !input.IsInputLocked() && ObjectiveWords().find("landing") != std::string::npos;
    };
    ASSERT_TRUE(game.RunUntil(isLedToTheLanding, 5));

    // Enters the same region again with the quest under way and its kickoff state still set.
    SceneManager::Instance()->GoToRegion(Content::Load<RegionDef>("Assets/Regions/Grotto"), "default");
    game.AwaitArrival();
    // A lock that comes shortly after the arrival would be missed by a check made at once.
    game.Run(0.5f);
    EXPECT_FALSE(input.IsInputLocked()) << "the player is held as if the quest were to start again";
}

}
}
