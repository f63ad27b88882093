#include "characters/CharacterInputManager.h"
#include "characters/entities/Character.h"
#include "engine/content/Scenes.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/inventory/InventoryManager.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/comics/ComicCutsceneSystem.h"
#include "support/ScreenPoints.h"
#include "support/StartedGame.h"
#include "ui/UIManager.h"
#include "ui/levels/LevelSelectionController.h"
#include "ui/notifications/NotificationsController.h"
#include "world/loot/ItemDrop.h"
#include "world/loot/ItemDropEntity.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// A device put to use without pressing anything that goes on, and the badge that the buttons that go on then wear.
struct Use {
    const char* device;
    std::function<void(Hands&, Gamepad&)> touch;
    const char* badge;
};

const std::vector<Use> uses = {
    {"keys", [](Hands& hands, Gamepad&) { hands.Tap(Key::LeftArrow); }, "enter"},
    {"gamepad",
     [](Hands& hands, Gamepad& pad) {
         hands.Flick(pad.leftStick, {-1, 0});
     },
     "south"},
    {"mouse",
     [](Hands& hands, Gamepad&) {
         hands.MoveMouse({40, 40});
         hands.MoveMouse({60, 50});
     },
     nullptr},
    {"keys again", [](Hands& hands, Gamepad&) { hands.Tap(Key::LeftArrow); }, "enter"},
};

void ExpectBadges(Hands& hands, Gamepad& pad, const std::string& button) {
    const Image& badge = *FindOnScreen(button)->Find("Prompt")->GetComponent<Image>();
    for (const Use& use : uses) {
        use.touch(hands, pad);
        SCOPED_TRACE(use.device);
        ASSERT_TRUE(FindOnScreen(button)->ActiveInHierarchy());
        if (!use.badge) {
            EXPECT_FALSE(badge.Owner().ActiveSelf());
            continue;
        }
        EXPECT_TRUE(badge.Owner().ActiveSelf());
        EXPECT_EQ(badge.GetSprite()->Name(), use.badge);
    }
}

TEST(ConfirmPrompt, TheComicsNextButtonAndThePopupsContinueShowTheKeyThatPressesThemAndNoneForTheMouse) {
    StartedGame game;
    Gamepad& pad = game.hands.PlugInGamepad();

    UIManager::Instance()->notifications->GoldReward(25);
    game.Step();
    ExpectBadges(game.hands, pad, "NewItem/Panel/Continue");
    game.hands.Tap(Key::Enter);
    game.Run(1);

    ComicCutsceneSystem& comics = *UIManager::Instance()->comicCutsceneSystem;
    CharacterInputManager::Instance()->AddInputHideRequest(&comics);
    comics.StartRoutine(comics.NewStartCutsceneSequence({Content::Load<Template>("Templates/Comics/Opening/Page1")}));
    ASSERT_TRUE(game.RunUntil([&] { return comics.btnContinue->ActiveSelf(); }));
    ExpectBadges(game.hands, pad, "Corner/Continue");
}

// The buttons that a new player presses to go on: naming the apprentice, dressing them and choosing where to go.
TEST(ConfirmPrompt, ThatsMeAndSetOffShowTheKeyThatPressesThemAndNoneForTheMouse) {
    StartedGame game({.edit = [](SerializablePlayerData& data) { data.levelsUnlocked = {"Level 0", "Level 1"}; }});
    Gamepad& pad = game.hands.PlugInGamepad();
    SceneManager::Instance()->GoToScene("FirstCharacterEditor");
    game.AwaitArrival();
    ExpectBadges(game.hands, pad, "Naming/Panel/Confirm");
    game.hands.Click(ScreenPointOf("Naming/Panel/Confirm"));
    game.Step();
    ExpectBadges(game.hands, pad, "Editor/Panel/Done");

    SceneManager::Instance()->GoToScene("Workshop");
    game.AwaitArrival();
    UIManager::Instance()->levelSelectionUI->Open();
    game.Run(0.5f);
    ExpectBadges(game.hands, pad, "Page/Panel/Confirm");
}

TEST(ConfirmPrompt, ClaimRewardShowsTheKeyThatPressesItAndNoneForTheMouse) {
    StartedGame game;
    Gamepad& pad = game.hands.PlugInGamepad();
    // A new game holds a stack of one, with no piece found: three more leave the last to find.
    InventoryManager::Instance()->collectablesInventory->AddItemAmount(
        Content::Load<CollectableItemDef>("Assets/Collectables/ModelShip"), 3);
    const Ref<SceneObject> piece = game.Spawn("Templates/Loot/Piece");
    piece->GetComponent<ItemDropEntity>()->SetItemData(Content::Load<ItemDrop>("Assets/Drops/ModelShipPiece"));
    piece->SetPosition(StartedGame::Player().Owner().Position());
    ASSERT_TRUE(game.RunUntil([&piece] { return !piece; }, 1));
    game.Run(0.5f);
    game.hands.Click(ScreenPointOf("Piece/Panel/Exit"));
    ASSERT_TRUE(game.RunUntil([] { return FindOnScreen("SetComplete/Panel/Claim")->ActiveInHierarchy(); }, 2));
    ExpectBadges(game.hands, pad, "SetComplete/Panel/Claim");
}

// The answers that the focus starts on, as the confirm key presses them.
TEST(ConfirmPrompt, KeepPlayingAndStayInThePauseMenuShowTheKeyThatPressesThemAndNoneForTheMouse) {
    StartedGame game;
    Gamepad& pad = game.hands.PlugInGamepad();
    game.hands.Tap(Key::Escape);
    game.Run(0.5f);
    ASSERT_EQ(SelectedName(), "Resume");
    ExpectBadges(game.hands, pad, "Pause/Panel/Resume");
    game.hands.Click(ScreenPointOf("Pause/Panel/Quit"));
    game.Run(0.5f);
    ASSERT_EQ(SelectedName(), "No");
    ExpectBadges(game.hands, pad, "ConfirmQuit/Panel/No");
}

TEST(ConfirmPrompt, BeginOnANewLogbookShowsTheKeyThatPressesItAndNoneForTheMouse) {
    HeadlessGame game;
    Hands hands{game};
    Gamepad& pad = hands.PlugInGamepad();
    game.LoadScene("TitleScreen");
    game.Step(2);
    for (int press = 0; press < 2; ++press) {
        hands.Tap(Key::Enter);
        game.Run(0.6f);
    }
    ASSERT_EQ(SelectedName(), "Yes");
    ExpectBadges(hands, pad, "Dropdown/Card/Answers/Yes");
}

}
}
