/*
 * Opens the level chart in the workshop and checks which quests it lists, which one it targets and
 * where confirming takes the player. ChartGame starts a game from a save with chosen available and
 * completed quests, and swaps the game's own quests for three one-node ones, so each expected list
 * follows from the test's arguments alone. Chart and Listed then read the menu as it stands. The
 * tests on HubByDevice run for keyboard, gamepad and touch, the others on the keyboard.
 */
#include "characters/entities/Character.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/QuestGraph.h"
#include "support/ScreenPoints.h"
#include "support/StartedGame.h"
#include "support/players/HubPlayer.h"
#include "ui/UIManager.h"
#include "ui/levels/LevelSelectionController.h"
#include "ui/levels/LevelSelectionPage.h"
#include "ui/store/VendingMachineController.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using Names = std::vector<std::string>;

// Doubled braces come out as single ones in the JSON. The flag is printed as a bare true or false,
// so it needs no quotes: B, Market and false give a main quest that starts in
// Assets/Regions/Market.
std::string HarbourQuest(std::string_view name, std::string_view region, bool isSideQuest) {
    return fmt::format(R"({{"type": "QuestGraph", "questId": "{0}", "displayName": "{0}", "isSideQuest": {2},
        "level": "Resources/LevelDefs/Level 1", "nodes": [{{"name": "start", "type": "QuestStart",
        "regionDef": "Assets/Regions/{1}", "positionMarker": "default"}}]}})",
                       name, region, isSideQuest);
}

/// The workshop, with the harbour unlocked. Its quests are A (on the quay), B (in the market) and the side quest C.
struct ChartGame : StartedGame {
    // The edit captures the arguments by reference, so it may only run while this constructor
    // does. The seat comes after the base because it uses the game's hands.
    ChartGame(Device device, const Names& available, const Names& completed)
        : StartedGame({.edit =
                           [&](SerializablePlayerData& data) {
                               data.levelsUnlocked = {"Level 0", "Level 1"};
                               data.questsAvailable = available;
                               data.questsCompleted = completed;
                           },
                       .extraQuests = {"Assets/Quests/A", "Assets/Quests/B", "Assets/Quests/C"}},
                      {.files = {{"Assets/Quests/A.json", HarbourQuest("A", "Quay", false)},
                                 {"Assets/Quests/B.json", HarbourQuest("B", "Market", false)},
                                 {"Assets/Quests/C.json", HarbourQuest("C", "Dunes", true)}},
                       .platform = PlatformFor(device)}),
          seat(*this, hands, device) {
        // Keeps only quests with a name of one character, which leaves A, B and C. This has to
        // wait until the base has started the game and its DataManager.
        std::erase_if(DataManager::Instance()->quests, [](const auto& quest) { return quest->Name().size() > 1; });
    }

    Seat seat;
    HubPlayer player{seat};
};

UI::Menus::LevelSelectionController& Chart() {
    return *UIManager::Instance()->levelSelectionUI;
}

Names Listed() {
    Names lines;
    for (const char* list : {"MainQuests/Entries", "SideQuests/Entries"}) {
        for (const Ref<Text>& text : FindOnScreen(list)->GetComponentsInChildren<Text>())
            lines.push_back(text->GetText());
    }
    return lines;
}

class HubByDevice : public testing::TestWithParam<Device> {};

// A is completed, so the next main quest is B, which starts in the Market. C is available too but,
// as a side quest, must not draw the player to the Dunes.
TEST_P(HubByDevice, ALevelIsChosenAndEnteredWhereItsNextQuestStarts) {
    ChartGame game(GetParam(), {"B", "C"}, {"A"});
    game.player.ChooseLevel("Level 1");
    EXPECT_EQ(Scenes::ActiveName(), "Market");
    EXPECT_FALSE(Chart().IsOpen());

    const Vec2 arrival = StartedGame::Player().Owner().Position2D();
    // Walking after the arrival shows that the closed chart has given the controls back.
    game.hands.Hold(Key::D, 0.3f);
    EXPECT_GT(Distance(StartedGame::Player().Owner().Position2D(), arrival), 0.3f);
}

TEST_P(HubByDevice, FurnitureIsNotUsedUp) {
    ChartGame game(GetParam(), {"A"}, {});
    MenuPlayer menu(game.seat);
    // The second visit is the one that matters: it fails if the first use spent the table.
    for (int visit = 0; visit < 2; ++visit) {
        game.player.Use("ChartTable");
        ASSERT_TRUE(Chart().IsOpen());
        menu.Cancel("Panel/Exit");
        ASSERT_FALSE(Chart().IsOpen());
    }

    game.player.Use("VendingMachine");
    ASSERT_TRUE(UIManager::Instance()->vendingSystem->IsOpen());
    UIManager::Instance()->vendingSystem->Close();

    // The wardrobe comes last because it leaves the workshop for another scene.
    game.player.Use("Wardrobe");
    game.AwaitArrival();
    EXPECT_EQ(Scenes::ActiveName(), "CharacterEditor");
}

INSTANTIATE_TEST_SUITE_P(Devices, HubByDevice, testing::Values(Device::Keyboard, Device::Gamepad, Device::Touch));

TEST(LevelSelection, ShowsHowFarTheFurthestLevelHasComeAndPicksItsNextQuest) {
    struct Case {
        Names available, completed, listed;
        std::string target;
        bool isComplete;
    };
    for (const Case& each :
         {Case{{"B", "C"}, {"A"}, {"A", "B", "C"}, "B", false}, Case{{"C"}, {"A", "B"}, {"A", "B", "C"}, "C", true},
          Case{{}, {"A", "B"}, {"A", "B", "???"}, "B", true}, Case{{}, {"A"}, {"A", "???", "???"}, "A", false}}) {
        ChartGame game(Device::Keyboard, each.available, each.completed);
        Chart().Open();
        const auto page = Chart().GetPage<UI::Menus::LevelSelectionPage>();
        const LevelDef& level = *page->TargetQuest->level;

        EXPECT_EQ(SelectedName(), "Harbour");
        EXPECT_EQ(Listed(), each.listed);
        EXPECT_EQ(page->TargetQuest->Name(), each.target);
        EXPECT_EQ(FindOnScreen("Frame/Picture")->GetComponent<Image>()->GetSprite(),
                  each.isComplete ? level.completeSprite : level.incompleteSprite);
    }
}

TEST(LevelSelection, TheWayBackLeavesTheCoinsInSightOnEveryShapeOfScreen) {
    ChartGame game(Device::Keyboard, {"A"}, {});
    game.player.Use("ChartTable");
    // These are the shapes 16:9, 4:3, 21:9 and 16:10. The chart stays open throughout, so its
    // layout has to follow each resize.
    for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2520, 1080}, {1920, 1200}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        game.Resize(width, height);
        game.Run(0.1f);
        const Rect back = RectTransform::Of(*FindOnScreen("Panel/Exit")).ScreenRect();
        EXPECT_FALSE(back.Overlaps(RectTransform::Of(*FindOnScreen("Status/Coins")).ScreenRect()));
        EXPECT_FALSE(back.Overlaps(RectTransform::Of(*FindOnScreen("Controls/Save")).ScreenRect()));
    }
}

TEST(LevelSelection, NeitherAClickOnALevelNorALevelWithoutAQuestTravels) {
    ChartGame game(Device::Keyboard, {"A"}, {});
    game.player.Use("ChartTable");
    game.hands.Click(ScreenPointOf("Levels/Harbour"));
    game.hands.Click(ScreenPointOf("LOCKED"));
    // The Lighthouse is clicked last so that a level without quests is the chosen one when Enter
    // and the confirm button are tried below.
    game.hands.Click(ScreenPointOf("Levels/Lighthouse"));
    EXPECT_EQ(Listed(), Names{});

    game.hands.Tap(Key::Enter);
    game.hands.Click(ScreenPointOf("Panel/Confirm"));
    EXPECT_TRUE(Chart().IsOpen());
    EXPECT_FALSE(SceneManager::Instance()->IsLoading());

    // The same button does travel once a level with a quest is chosen, which shows that the click
    // above reached it. A starts on the Quay.
    game.hands.Click(ScreenPointOf("Levels/Harbour"));
    game.hands.Click(ScreenPointOf("Panel/Confirm"));
    game.AwaitArrival();
    EXPECT_EQ(Scenes::ActiveName(), "Quay");
}

}
}
