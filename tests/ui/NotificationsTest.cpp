/*
 * Raises notification pages straight through the controller and closes them as a player would, to
 * check who is told, who holds the keys and whether time runs. Note records each caller's name in
 * one string when its page is closed or covered, so order and repeats can be read off it, while
 * Map tells whether menus or the player's character get the input. A second menu from AnotherMenu
 * covers the cases where two compete for the keys. The last two tests look at banners instead: how
 * they slide in and out, and whether the region's name hides anyone on arrival.
 */
#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "engine/content/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/QuestGraph.h"
#include "quests/dialogue/DialogueSystem.h"
#include "support/ScreenPoints.h"
#include "support/StartedGame.h"
#include "support/players/HudPlayer.h"
#include "ui/UIManager.h"
#include "ui/hud/Nametag.h"
#include "ui/notifications/Banners.h"
#include "ui/notifications/NotificationPages.h"
#include "ui/notifications/NotificationsController.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {

using namespace Engine;
using namespace UI::Menus;

namespace {

class NotificationsTest : public testing::Test {
protected:
    // Appends rather than sets a flag, so a caller told twice or out of turn changes the string.
    // The name is copied into the listener, which runs long after this call has returned.
    void Note(const NotificationsController::CloseEvent& event, const std::string& name) {
        event->Add(&menu, [this, name] { closed += name; });
    }
    // The tests expect UI while a menu holds the keys and PlayerCharacter once the player can walk
    // again.
    std::string Map() const { return menu.InputService()->CurrentActionMap()->Name(); }
    /// A second notifications menu, ready to be opened.
    Ref<NotificationsController> AnotherMenu() {
        const auto source = Content::Load<Template>("Templates/Interface/Notifications");
        const auto other = Instantiate(source, UIManager::Instance()->Owner())->GetComponent<NotificationsController>();
        game.Step(3);
        return other;
    }

    // The game has to come first: the hands are part of it, and the menu is looked up in the
    // UIManager that it starts.
    StartedGame game;
    Hands& hands = game.hands;
    NotificationsController& menu = *UIManager::Instance()->notifications;
    std::string closed;
};

TEST_F(NotificationsTest, EveryDeviceClosesAPageAndItsCallerIsToldOnce) {
    using enum HudPlayer::Device;
    for (const HudPlayer::Device device : {Keyboard, Gamepad, Touch}) {
        Note(menu.GoldReward(25), "x");
        game.Step();
        EXPECT_EQ(menu.GetPage<NewItemPage>()->Text()->GetText(), "You received 25 gold coins!");
        EXPECT_EQ(Map(), "UI");
        HudPlayer({game, hands, device}).DismissNotification();
        EXPECT_EQ(Map(), "PlayerCharacter");
    }
    // One x for each device. Had the listeners of earlier rounds stayed on, the rounds would add
    // one, two and three, six in all.
    EXPECT_EQ(closed, "xxx");
}

TEST_F(NotificationsTest, CallersAreToldInOrderAsSoonAsTheirPageIsCovered) {
    Note(menu.GoldReward(1), "a");
    Note(menu.GoldReward(2), "b");
    Note(menu.NewMessage("Ahoy", "there"), "c");
    // Each new page covers the one before, so a and b have been told, while c is still on show and
    // must wait.
    EXPECT_EQ(closed, "ab");

    // Escape steps back to the page beneath, while Enter closes the menu. Both gold rewards share
    // one page, so a single Enter is enough.
    hands.Tap(Key::Escape);
    EXPECT_TRUE(menu.GetPage<NewItemPage>()->Owner().ActiveSelf());
    hands.Tap(Key::Enter);
    EXPECT_EQ(closed, "abc");
    EXPECT_FALSE(menu.IsOpen());
}

TEST_F(NotificationsTest, ANotificationThatAListenerAsksForIsSeen) {
    // The listener asks for its page while the first one is closing, and that close must not take
    // the new page down with it.
    menu.GoldReward(1)->Add(&menu, [this] { Note(menu.GoldReward(2), "second"); });
    hands.Tap(Key::Enter);
    game.Step();
    EXPECT_TRUE(menu.IsOpen());
    EXPECT_EQ(closed, "");
    hands.Tap(Key::Enter);
    EXPECT_EQ(closed, "second");
    EXPECT_EQ(Map(), "PlayerCharacter");
}

// Both menus take the keys in turn. Whichever closes last must return them to the player, not to
// the other menu's UI map.
TEST_F(NotificationsTest, OneCancelThatClosesTwoMenusGivesThePlayersMapBack) {
    const auto beneath = AnotherMenu();
    beneath->GoldReward(1);
    menu.GoldReward(2);
    hands.Tap(Key::Escape);
    EXPECT_FALSE(beneath->IsOpen() || menu.IsOpen());
    EXPECT_EQ(Map(), "PlayerCharacter");
}

TEST_F(NotificationsTest, APopupKeepsTheKeysWhenTheDialogueBeneathItEnds) {
    DialogueSystem& box = *UIManager::Instance()->dialogueSystem;
    box.typeWriter->targetString = "Take these coins.";
    box.StartDialogue();
    Note(menu.QuestCompleted(Content::Load<QuestGraph>("Assets/Quests/CrabsOnTheQuay")), "quest");
    game.Step(3);
    // The dialogue ends while the popup is still open, so giving the keys back to the player here
    // would leave the popup without input.
    box.Hide();
    EXPECT_EQ(Map(), "UI");
    HudPlayer({game, hands, HudPlayer::Device::Keyboard}).DismissNotification();
    EXPECT_EQ(closed, "quest");
    EXPECT_EQ(Map(), "PlayerCharacter");
}

TEST_F(NotificationsTest, AMenuThatClosesBeneathAnotherLeavesItTheKeys) {
    const auto beneath = AnotherMenu();
    beneath->GoldReward(1);
    Note(menu.GoldReward(2), "top");
    game.Step();
    beneath->Close();
    EXPECT_EQ(Map(), "UI");
    hands.Tap(Key::Enter);
    EXPECT_EQ(closed, "top");
    EXPECT_EQ(Map(), "PlayerCharacter");
}

// Goes through the ways a menu can stop holding the keys without a page being confirmed: switched
// off, cancelled after being switched on again, and destroyed while open.
TEST_F(NotificationsTest, AMenuHoldsTheKeysOnlyWhileItIsThere) {
    const auto other = AnotherMenu();
    other->GoldReward(1);
    game.Step();
    other->Owner().SetActive(false);
    EXPECT_EQ(Map(), "PlayerCharacter");
    other->Owner().SetActive(true);
    EXPECT_EQ(Map(), "UI");
    hands.Tap(Key::Escape);
    EXPECT_FALSE(other->IsOpen());
    EXPECT_EQ(Map(), "PlayerCharacter");
    other->GoldReward(2);
    game.Step();
    DestroyNow(other->Owner());
    // No frame runs in between, so the keys must be released by the destruction itself.
    EXPECT_EQ(Map(), "PlayerCharacter");
}

TEST_F(NotificationsTest, LosingTheGamepadInUseStopsTimeUntilThePageIsLeftInAnyWay) {
    Gamepad& pad = hands.PlugInGamepad();
    for (const Key key : {Key::Enter, Key::Escape}) {
        // Pressing a button makes the gamepad the device in use. Without this, unplugging it would
        // raise no page, as the end of the test shows with a key pressed first.
        hands.Tap(pad.leftShoulder);
        hands.Unplug(pad);
        EXPECT_EQ(Time::Scale(), 0);
        hands.Tap(key);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(menu.IsOpen());
        hands.PlugBackIn(pad);
    }
    hands.Tap(Key::P);
    hands.Unplug(pad);
    EXPECT_FALSE(menu.IsOpen());
}

// The popup lies over the page that stopped time. Escape takes away only the popup, so time must
// stay at zero until the page beneath is answered as well.
TEST_F(NotificationsTest, APopupOverTheLostGamepadsPageLetsNoTimeRun) {
    Gamepad& pad = hands.PlugInGamepad();
    hands.Tap(pad.leftShoulder);
    hands.Unplug(pad);
    menu.GoldReward(5);
    game.Step();
    EXPECT_EQ(Time::Scale(), 0);
    hands.Tap(Key::Escape);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(SelectedName(), "Continue");
    hands.Tap(Key::Enter);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(menu.IsOpen());
}

TEST_F(NotificationsTest, TimeThatALostGamepadStoppedRunsAgainOnTheTitleScreen) {
    Gamepad& pad = hands.PlugInGamepad();
    hands.Tap(pad.leftShoulder);
    // The load is asked for before the gamepad goes, so time stops while the change of scene is
    // under way, and the change must finish all the same.
    Scenes::Load("Scenes/TitleScreen");
    hands.Unplug(pad);
    ASSERT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "TitleScreen"; }));
    // The title takes the managers down over the next frames.
    game.Run(1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(NotificationsTest, EveryPageAnswersThePointerOverAStoppedFade) {
    Gamepad& pad = hands.PlugInGamepad();
    hands.Tap(pad.leftShoulder);
    // Starts a fade that the unplugging then freezes halfway, because time stands still. It stays
    // over the screen, and clicks have to reach the pages regardless.
    SceneManager::Instance()->RestartExploration();
    game.Step(3);
    hands.Unplug(pad);
    Note(menu.GoldReward(5), "gold");
    game.Step();
    hands.Click(ScreenPointOf("NewItem/Panel/Continue"));
    EXPECT_EQ(closed, "gold");
    // The lost gamepad's page lay beneath the gold, and one click on Continue closes both, where
    // Escape would have stepped back to it.
    EXPECT_FALSE(menu.IsOpen());

    hands.PlugBackIn(pad);
    hands.Tap(pad.leftShoulder);
    hands.Unplug(pad);
    // If the fade had ended by now, the click below would show nothing about pages under a fade.
    ASSERT_TRUE(SceneManager::Instance()->IsFading());
    hands.Click(ScreenPointOf("Disconnected/Panel/Continue"));
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(NotificationsTest, BannersComeIntoViewAndGoAgainAndTheObjectiveIsNeverCutOff) {
    // Being in place is not enough: a banner that is fully transparent does not count as in view.
    const auto isInView = [](const Component& banner) {
        return Rect{{0, 0}, {1280, 720}}.Contains(ScreenPointOf(banner.Owner())) &&
               CanvasGroup::StateOf(banner.Owner()).alpha > 0;
    };
    UI::ObjectiveNotification& objective = *menu.ObjectiveModal();
    // The banner may lie past the left edge only while it is invisible. One frame that shows it
    // there counts as a fault.
    const auto isCutOff = [&objective] {
        return CanvasGroup::StateOf(objective.Owner()).alpha > 0 &&
               RectTransform::Of(objective.Owner()).ScreenRect().min.x < 0;
    };
    EXPECT_FALSE(isInView(objective));
    objective.Show("Find Pip", "He is outside.");
    // An empty title keeps the one before and replaces only the description, so Find Pip is still
    // expected below.
    objective.Show("", "He is on the roof.");
    int cutOffFrames = 0;
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        cutOffFrames += isCutOff() ? 1 : 0;
    }
    EXPECT_EQ(cutOffFrames, 0);
    EXPECT_TRUE(isInView(*menu.LevelNameBanner()));
    EXPECT_TRUE(isInView(objective));
    EXPECT_EQ(objective.Title()->GetText(), "Find Pip");
    EXPECT_EQ(objective.Description()->GetText(), "He is on the roof.");

    // The objective has to be gone at once, without a frame in between, while the level's name
    // leaves by itself within the four seconds that follow.
    menu.HideObjectiveUI();
    EXPECT_FALSE(isInView(objective));
    game.Run(4);
    EXPECT_FALSE(isInView(*menu.LevelNameBanner()));
}

// Coming into a region by any way in, the player sees the faces and names of the people there, clear of the banner that
// names the region.
TEST(RegionBanner, CoversNoOnesFaceOrNameOnArrival) {
    // Height of the face above the character's position, which is at the feet, in world units.
    constexpr float faceHeight = 1.6f;
    for (const char* region : {"Workshop", "Yard", "Quay", "Market", "Dunes", "Grotto", "Wreck", "Hall"}) {
        std::vector<std::string> entrances{"default"};
        {
            // This game serves only to gather the entrances and ends with the block, before the
            // next one starts. The marker names are kept as strings because they outlive it.
            StartedGame game(SaveSetup{.region = region});
            const RegionDef& here = *SceneManager::Instance()->currentRegion;
            for (const Ref<RegionDef>& other : here.level->regions) {
                for (const RegionTransitionDef& way : other->transitions) {
                    // Takes the ways that lead here from regions of the same level, if the marker
                    // they name exists. Two ways to one marker add it twice, which only repeats
                    // the look.
                    if (way.targetRegion.Get() == &here && here.HasMarker(way.targetSpawnPointName))
                        entrances.push_back(way.targetSpawnPointName);
                }
            }
        }
        for (const std::string& entrance : entrances) {
            SCOPED_TRACE(std::string(region) + " from " + entrance);
            StartedGame game(SaveSetup{.region = region, .marker = entrance});
            game.Run(1.5f);
            const Component& banner = *UIManager::Instance()->notifications->LevelNameBanner();
            // Without a visible banner the checks below would pass for nothing.
            ASSERT_GT(CanvasGroup::StateOf(banner.Owner()).alpha, 0);
            const Rect covered = RectTransform::Of(banner.Owner()).ScreenRect();
            for (const Ref<Character>& character : EntityManager::Instance()->characters) {
                if (!character || character == &StartedGame::Player() || !character->nametag ||
                    !character->nametag->Owner().ActiveInHierarchy())
                    continue;
                const Camera& view = *Camera::Main();
                const Vec2 feet = view.WorldToScreenPoint(character->Owner().Position2D());
                const Vec2 face = view.WorldToScreenPoint(character->Owner().Position2D() + Vec2(0, faceHeight));
                const Rect screen{{0, 0}, {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}};
                // People whose feet are out of sight are left out. For the others the face must be
                // on the screen too, and clear of the banner.
                if (!screen.Contains(feet))
                    continue;
                const std::string& name = character->characterDef->displayName;
                EXPECT_TRUE(screen.Contains(face)) << name << "'s face is off the screen";
                EXPECT_FALSE(covered.Overlaps(character->nametag->ScreenRect()) || covered.Contains(face))
                    << name << " is under the banner";
            }
        }
    }
}

}

}
