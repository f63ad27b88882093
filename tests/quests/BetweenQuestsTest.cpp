#include "characters/CharacterInputManager.h"
#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/QuestEventNode.h"
#include "quests/QuestGraph.h"
#include "quests/QuestManager.h"
#include "quests/pointers/ObjectivePointer.h"
#include "support/ScreenPoints.h"
#include "support/StartedGame.h"
#include "support/players/QuestPlayer.h"
#include "ui/notifications/Banners.h"
#include "world/hub/TimeLabPropTrigger.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

int IndexOf(const std::string& quest, std::string_view step) {
    const auto& nodes = Content::Load<QuestGraph>("Assets/Quests/" + quest)->Nodes();
    return static_cast<int>(std::ranges::find_if(nodes, [step](const auto& node) { return node->Name() == step; }) -
                            nodes.begin());
}

/// The words of the objective banner, while it shows.
std::string ObjectiveWords() {
    SceneObject& banner = *FindOnScreen("Controls/Objective");
    if (CanvasGroup::StateOf(banner).alpha < 1)
        return "";
    const auto& objective = *banner.GetComponent<UI::ObjectiveNotification>();
    return objective.Title()->GetText() + " " + objective.Description()->GetText();
}

bool AnArrowPointsAt(Vec2 place) {
    constexpr float near = 0.01f;
    return std::ranges::any_of(FindComponents<ObjectivePointer>(), [place](const auto& pointer) {
        return glm::distance(Vec2(pointer->pointTowardsPosition), place) < near;
    });
}

struct Ending {
    std::string quest;
    /// Maren's line that sends the player to the chart table.
    std::string line;
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.quest;
}

class TheWayToTheChartTable : public testing::TestWithParam<Ending> {};

TEST_P(TheWayToTheChartTable, IsShownUntilThePlayerStandsAtItWithItsChartOnTheActionButton) {
    const Ending& ending = GetParam();
    StartedGame game({"Workshop", "default", [&](SerializablePlayerData& data) {
                          data.questsAvailable = {ending.quest};
                          data.currentQuest = ending.quest;
                          data.currentQuestNodes = {IndexOf(ending.quest, ending.line)};
                      }});
    QuestPlayer player(game, Device::Keyboard);
    const Vec2 spot = SceneManager::Instance()->GetMarkerPositionByLabel("chart-spot");
    const CharacterInputManager& input = *CharacterInputManager::Instance();
    int ledFrames = 0;
    const auto isOver = [&] {
        const bool isLed = ObjectiveWords().find("chart table") != std::string::npos && AnArrowPointsAt(spot);
        ledFrames += !input.IsInputLocked() && isLed;
        return !QuestManager::Instance()->currentQuest && !input.IsInputLocked();
    };
    ASSERT_TRUE(player.PlayUntil(isOver, 60));
    EXPECT_GT(ledFrames, 0) << "no words and arrow led to the chart table before the quest ended";

    game.Run(0.5f);
    const Ref<ObjectiveTrigger> target = input.currentObjectiveTrigger;
    ASSERT_TRUE(target.As<TimeLabPropTrigger>()) << "the player is left off the chart table's spot";
    EXPECT_EQ(target->Owner().Parent()->Name(), "ChartTable");
}

INSTANTIATE_TEST_SUITE_P(, TheWayToTheChartTable,
                         testing::Values(Ending{"FirstLight", "chart-table"}, Ending{"OilForTheLamp", "lamp-oil-and"}),
                         [](const auto& info) { return info.param.quest; });

}
}
