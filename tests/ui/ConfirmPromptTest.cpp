/*
 * Opens panels in a running game, walks the focus over their controls and checks that the confirm
 * badge moves with it. The table of panels feeds a parameterised test, which calls the row's open
 * function and then hands the row to ExpectBadgeFollowsFocus. That helper walks with the arrow
 * keys, moves the mouse and walks again with the stick, each part taking up the focus where the
 * last one left it. The title screen's logbook goes through the same helper from a test of its
 * own.
 */
#include "ui/widgets/ConfirmPrompt.h"
#include "characters/CharacterInputManager.h"
#include "characters/entities/Character.h"
#include "engine/content/Scenes.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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

/// A step of the focus from the last place, and where it lands: a button, which then wears the badge, or a control
/// that the confirm key does not press as a button (a swatch), which then wears none.
struct Step {
    Vec2 direction;
    const char* focused;
    bool badged = true;
};

// A sideways part wins over an upright one, and y grows upwards: {0, -1} gives DownArrow. A zero
// vector falls through to UpArrow, so a step has to carry a real direction.
Key ArrowFor(Vec2 direction) {
    if (direction.x != 0)
        return direction.x < 0 ? Key::LeftArrow : Key::RightArrow;
    return direction.y < 0 ? Key::DownArrow : Key::UpArrow;
}

/// A panel with a badge, put on screen, with the button that the badge is authored on, where the panel puts the
/// focus, and walks of the focus over its controls: by the arrows from there, then by the gamepad's stick.
struct Panel {
    const char* name;
    std::function<void(StartedGame&)> open;
    std::string button;
    const char* start;
    // The first of these steps leaves from start, and pad carries on from the last place in keys,
    // so a change to the end of keys also moves the beginning of pad.
    std::vector<Step> keys;
    std::vector<Step> pad;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Panel's namespace.
// Without it a failure would describe the parameter as raw bytes.
void PrintTo(const Panel& panel, std::ostream* out) {
    *out << panel.name;
}

/// The badge sits on the focused button as the focus walks, and is nowhere while the mouse is in use.
void ExpectBadgeFollowsFocus(Hands& hands, Gamepad& pad, const Panel& panel) {
    // A wrong starting place ends the helper here, since the landings are all given relative to
    // it.
    ASSERT_EQ(SelectedName(), panel.start);
    // Both are looked up once, before the focus moves: the badge is a child of its authored button
    // only until it changes parent, so a later search under that button could find nothing. The
    // references go on meaning the same objects wherever the badge hangs.
    const ConfirmPrompt& prompt = *FindOnScreen(panel.button)->GetComponent<ConfirmPrompt>();
    const Image& badge = *FindOnScreen(panel.button)->Find("Prompt")->GetComponent<Image>();
    const auto walk = [&](const std::vector<Step>& steps, const std::function<void(Vec2)>& move, const char* key) {
        for (const Step& step : steps) {
            move(step.direction);
            SCOPED_TRACE(step.focused);
            // A miss ends only this walk, because ASSERT returns from the lambda; the parts after
            // it still run.
            ASSERT_EQ(SelectedName(), step.focused);
            if (!step.badged) {
                EXPECT_EQ(prompt.Wearer(), nullptr);
                EXPECT_FALSE(badge.Owner().ActiveSelf());
                continue;
            }
            // The component's own answer and the scene tree are checked apart, and
            // ActiveInHierarchy also fails if a parent of the badge is switched off.
            EXPECT_EQ(prompt.Wearer(), EventSystem::Current().Selected());
            EXPECT_EQ(badge.Owner().Parent(), EventSystem::Current().Selected());
            EXPECT_TRUE(badge.Owner().ActiveInHierarchy());
            EXPECT_EQ(badge.GetSprite()->Name(), key);
        }
    };
    {
        SCOPED_TRACE("keys");
        // The gamepad is already plugged in during this walk, so the Enter picture shows that the
        // device last used decides, not the ones connected.
        walk(
            panel.keys, [&](Vec2 direction) { hands.Tap(ArrowFor(direction)); }, "enter");
    }
    {
        SCOPED_TRACE("mouse");
        hands.MoveMouse({40, 40});
        // Two different points give at least one real movement, wherever the pointer stood before.
        hands.MoveMouse({60, 50});
        EXPECT_EQ(prompt.Wearer(), nullptr);
        EXPECT_FALSE(badge.Owner().ActiveSelf());
    }
    {
        SCOPED_TRACE("gamepad");
        // The focus has to outlive the mouse part: in the logbook the keys end on Close, and the
        // first flick to the left is expected on No.
        walk(
            panel.pad, [&](Vec2 direction) { hands.Flick(pad.leftStick, direction); }, "south");
    }
}

constexpr Vec2 left{-1, 0}, right{1, 0}, up{0, 1}, down{0, -1};

void PressEscape(StartedGame& game) {
    game.hands.Tap(Key::Escape);
    game.Run(0.5f);
}

// Where there is nothing to move to, the focus has to stay, as in {left, "Continue"}. Steps follow
// one another: in the pause menu the keys go from Resume to Save, Quit and Home, and the stick
// then goes up from Home to Resume.
const std::vector<Panel> panels = {
    {"gold reward",
     [](StartedGame& game) {
         UIManager::Instance()->notifications->GoldReward(25);
         game.Step();
     },
     "NewItem/Panel/Continue",
     "Continue",
     {{left, "Continue"}},
     {{left, "Continue"}}},
    {"comic",
     [](StartedGame& game) {
         ComicCutsceneSystem& comics = *UIManager::Instance()->comicCutsceneSystem;
         CharacterInputManager::Instance()->AddInputHideRequest(&comics);
         comics.StartRoutine(
             comics.NewStartCutsceneSequence({Content::Load<Template>("Templates/Comics/Opening/Page1")}));
         // The button becomes active some time into the cutscene, and the helper's first check
         // needs it focused. A failing ASSERT leaves just this lambda, so the test body still goes
         // on to the helper.
         ASSERT_TRUE(game.RunUntil([&] { return comics.btnContinue->ActiveSelf(); }));
     },
     "Corner/Continue",
     "Continue",
     {{left, "Continue"}},
     {{left, "Continue"}}},
    {"claim reward",
     [](StartedGame& game) {
         // A new game holds a stack of one, with no piece found: three more leave the last to find.
         InventoryManager::Instance()->collectablesInventory->AddItemAmount(
             Content::Load<CollectableItemDef>("Assets/Collectables/ModelShip"), 3);
         const Ref<SceneObject> piece = game.Spawn("Templates/Loot/Piece");
         piece->GetComponent<ItemDropEntity>()->SetItemData(Content::Load<ItemDrop>("Assets/Drops/ModelShipPiece"));
         piece->SetPosition(StartedGame::Player().Owner().Position());
         // The piece lies on the player, and the reference turns false once the pickup has removed
         // it.
         ASSERT_TRUE(game.RunUntil([&piece] { return !piece; }, 1));
         game.Run(0.5f);
         game.hands.Click(ScreenPointOf("Piece/Panel/Exit"));
         ASSERT_TRUE(game.RunUntil([] { return FindOnScreen("SetComplete/Panel/Claim")->ActiveInHierarchy(); }, 2));
     },
     "SetComplete/Panel/Claim",
     "Claim",
     {{right, "Exit"}},
     {{left, "Claim"}}},
    {"naming",
     [](StartedGame& game) {
         SceneManager::Instance()->GoToScene("FirstCharacterEditor");
         game.AwaitArrival();
     },
     "Naming/Panel/Confirm",
     "Name",
     {{down, "Robin"}, {right, "Wren"}, {down, "Bright"}, {down, "Confirm"}},
     {{up, "Bright"}, {up, "Robin"}}},
    {"character maker",
     [](StartedGame& game) {
         SceneManager::Instance()->GoToScene("FirstCharacterEditor");
         game.AwaitArrival();
         // Confirming the name leads on to the editor, so this row passes through the panel that
         // the naming row tests.
         game.hands.Click(ScreenPointOf("Naming/Panel/Confirm"));
         game.Step();
     },
     "Editor/Panel/Done",
     "Shell",
     {{down, "Round", false}, {down, "Brown", false}, {down, "None", false}, {down, "Done"}},
     {{up, "Plaster", false}, {down, "Done"}}},
    {"level selection",
     [](StartedGame& game) {
         SceneManager::Instance()->GoToScene("Workshop");
         game.AwaitArrival();
         UIManager::Instance()->levelSelectionUI->Open();
         game.Run(0.5f);
     },
     "Page/Panel/Confirm",
     "Harbour",
     {{up, "Exit"}},
     {{right, "Harbour", false}, {up, "Exit"}}},
    {"pause",
     PressEscape,
     "Pause/Panel/Resume",
     "Resume",
     {{right, "Save"}, {down, "Quit"}, {left, "Home"}},
     {{up, "Resume"}, {right, "Save"}}},
    {"leave the cove",
     [](StartedGame& game) {
         PressEscape(game);
         // The question is reached through the pause menu, so that has to be open before Quit can
         // be clicked.
         game.hands.Click(ScreenPointOf("Pause/Panel/Quit"));
         game.Run(0.5f);
     },
     "ConfirmQuit/Panel/No",
     "No",
     {{right, "Yes"}},
     {{left, "No"}}},
};

class ConfirmPromptOnPanel : public testing::TestWithParam<Panel> {};

TEST_P(ConfirmPromptOnPanel, SitsOnTheFocusedButtonForTheKeysAndTheGamepadAndNowhereForTheMouse) {
    // The save is edited alike for each row, so that the level selection finds two levels
    // unlocked.
    StartedGame game({.edit = [](SerializablePlayerData& data) { data.levelsUnlocked = {"Level 0", "Level 1"}; }});
    Gamepad& pad = game.hands.PlugInGamepad();
    GetParam().open(game);
    ExpectBadgeFollowsFocus(game.hands, pad, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Panels, ConfirmPromptOnPanel, testing::ValuesIn(panels),
                         [](const testing::TestParamInfo<Panel>& info) {
                             std::string name = info.param.name;
                             // GoogleTest allows just letters, digits and underscores in a test
                             // name, so "gold reward" becomes goldreward. Two rows must not end up
                             // with the same name.
                             std::erase(name, ' ');
                             return name;
                         });

// The title screen runs before any game is started.
TEST(ConfirmPrompt, SitsOnTheFocusedAnswerOfTheLogbook) {
    HeadlessGame game;
    Hands hands{game};
    Gamepad& pad = hands.PlugInGamepad();
    game.LoadScene("TitleScreen");
    game.Step(2);
    for (int press = 0; press < 2; ++press) {
        hands.Tap(Key::Enter);
        game.Run(0.6f);
    }
    // The open function is left empty because the logbook is already up and the helper does not
    // call it; calling an empty std::function would throw.
    ExpectBadgeFollowsFocus(hands, pad,
                            {"logbook",
                             {},
                             "Dropdown/Card/Answers/Yes",
                             "Yes",
                             {{right, "No"}, {right, "Close"}},
                             {{left, "No"}, {left, "Yes"}}});

    // The round cross shows Esc in the corner where the badge rests on the wide answers, so there it takes the other.
    const Ref<SceneObject> prompt = FindOnScreen("Dropdown/Card/Answers/Yes")->Find("Prompt");
    // Compares centres on the screen, so it works whichever button is the badge's parent. Equal
    // centres count as left.
    const auto badgeSide = [&prompt] {
        const Rect badge = RectTransform::Of(*prompt).ScreenRect();
        const Rect button = RectTransform::Of(*EventSystem::Current().Selected()).ScreenRect();
        return badge.Center().x > button.Center().x ? "right" : "left";
    };
    // The stick's walk ended on Yes, which also put the badge back under Yes for the lookup above.
    EXPECT_STREQ(badgeSide(), "right");
    hands.Tap(Key::RightArrow);
    hands.Tap(Key::RightArrow);
    ASSERT_EQ(SelectedName(), "Close");
    EXPECT_STREQ(badgeSide(), "left");
    hands.Tap(Key::LeftArrow);
    // Leaving Close has to restore the usual side, not keep the last one.
    EXPECT_STREQ(badgeSide(), "right");
}

}
}
