/*
 * Runs the HUD in a started game and checks its controls, prompts, stick, life bar and coins,
 * along with the player's nametag. Two separate things govern the controls: hide requests held by
 * the CharacterInputManager take them out of view, and the current action map decides whether they
 * respond. A test steps the game before it reads the effect of a request, while a change of map
 * shows at once. The number of handlers on PauseEvent tells whether the HUD is listening for
 * pause.
 */
#include "characters/CharacterInputManager.h"
#include "characters/entities/Character.h"
#include "characters/entities/EntityStats.h"
#include "characters/states/CharacterStateResolver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/scenes/SceneManager.h"
#include "support/ScreenPoints.h"
#include "support/StartedGame.h"
#include "ui/UIManager.h"
#include "ui/hud/LifeBar.h"
#include "ui/hud/Nametag.h"
#include "ui/hud/OnScreenControlsSystem.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

class HudTest : public testing::Test {
protected:
    static OnScreenControlsSystem& Hud() { return *UIManager::Instance()->onScreenControlsSystem; }
    static CanvasGroup::State Controls() { return CanvasGroup::StateOf(Hud().actionIcon->Owner()); }
    static Vec2 PlayerPosition() { return StartedGame::Player().Owner().Position2D(); }

    // Blank.json holds nothing but a type and serves as a scene that is not part of the world.
    StartedGame game{{.region = "Yard", .marker = "lawn"}, {.files = {{"Scenes/Blank.json", R"({"type": "Scene"})"}}}};
    Hands& hands = game.hands;
};

TEST_F(HudTest, StepsAsideForHideRequestsAndStaysLockedUnderOtherMaps) {
    CharacterInputManager& input = *CharacterInputManager::Instance();
    auto& service = *input.InputService();
    game.Step();
    EXPECT_EQ(Controls().alpha, 1);
    // Exactly one handler: the HUD has to listen for pause, and not twice.
    EXPECT_EQ(service.PauseEvent.HandlerCount(), 1);

    input.AddInputHideRequest(Hud());
    service.SetCurrentActionMap(service.Controls().UI());
    game.Step();
    EXPECT_EQ(Controls().alpha, 0);
    // The hotbar has a canvas group of its own, so it is checked apart from the action icon.
    EXPECT_EQ(Hud().HotbarCanvasGroup()->Alpha(), 0);

    input.RemoveInputHideRequest(Hud());
    game.Step();
    EXPECT_EQ(Controls().alpha, 1);
    // The UI map is still current, so the controls are back in view but do not respond.
    EXPECT_FALSE(Controls().interactable);
    EXPECT_EQ(service.PauseEvent.HandlerCount(), 0);

    service.SetCurrentActionMap(service.Controls().Camera());
    // No step follows, because the change of map unlocks the controls by itself. Passing through
    // Camera on the way must not leave a second pause handler.
    service.SetCurrentActionMap(service.Controls().PlayerCharacter());
    EXPECT_TRUE(Controls().interactable);
    EXPECT_EQ(service.PauseEvent.HandlerCount(), 1);
}

TEST_F(HudTest, IsGoneOutsideWorldScenesEvenWhenNobodyHidesTheInput) {
    SceneManager::Instance()->GoToScene("Blank");
    game.AwaitArrival();
    // A hide request from the SceneManager would be enough to keep the HUD away. Taking it back
    // leaves the kind of scene as the reason.
    CharacterInputManager::Instance()->RemoveInputHideRequest(SceneManager::Instance());
    game.Step(2);
    EXPECT_EQ(Controls().alpha, 0);
    EXPECT_EQ(Hud().InputService()->PauseEvent.HandlerCount(), 0);
}

TEST_F(HudTest, PromptsAndStickFollowTheDevice) {
    const Image& prompt = *Hud().ActionControlIcons().ContextAction();
    // The shoulder button is pressed just to make the gamepad the device in use; the prompt still
    // shows the action's own button.
    hands.Tap(hands.PlugInGamepad().leftShoulder);
    EXPECT_EQ(prompt.GetSprite()->Name(), "south");
    EXPECT_FALSE(Hud().joystick->ActiveSelf());

    hands.Touch({640, 400});
    EXPECT_FALSE(prompt.Owner().ActiveSelf());
    EXPECT_TRUE(Hud().joystick->ActiveSelf());

    // P brings the keyboard back in the same way, and the prompt shows z, not the key that was
    // pressed.
    hands.Tap(Key::P);
    EXPECT_TRUE(prompt.Owner().ActiveSelf());
    EXPECT_EQ(prompt.GetSprite()->Name(), "z");
    EXPECT_FALSE(Hud().joystick->ActiveSelf());
}

// The mouse shares the keyboard's scheme, but the hand on it has no use for the letters of keys.
TEST_F(HudTest, AMouseSeesNoKeysOnTheButtonsWhetherItPointsOrPressesThem) {
    const std::vector<Ref<Image>> prompts = {Hud().ActionControlIcons().ContextAction(),
                                             Hud().ActionControlIcons().SwitchSkill(),
                                             Hud().ActionControlIcons().SkillAction()};
    const auto shown = [&] {
        return std::ranges::count_if(prompts, [](const Ref<Image>& prompt) { return prompt->Owner().ActiveSelf(); });
    };
    hands.Tap(Key::P);
    EXPECT_EQ(shown(), 3);
    hands.MoveMouse({640, 400});
    EXPECT_EQ(shown(), 0);
    // Brings the prompts back, so that the click has something to hide.
    hands.Tap(Key::P);
    EXPECT_EQ(shown(), 3);
    hands.Click(ScreenPointOf("Controls/Action"));
    EXPECT_EQ(shown(), 0);
}

TEST_F(HudTest, AHeldFingerAndTheStickBothWalkUntilTheyAreLifted) {
    // Called with the finger already down. It is held for half a second, lifted and given 0.2 for
    // the player to come to rest, after which the player must stay within 0.01. The result is
    // signed, so a walk to the left is negative.
    const auto walkedWhileHeld = [this] {
        const Vec2 start = PlayerPosition();
        game.Run(0.5f);
        hands.LiftFinger();
        game.Run(0.2f);
        const Vec2 stop = PlayerPosition();
        game.Run(0.3f);
        EXPECT_LT(Distance(stop, PlayerPosition()), 0.01f);
        return stop.x - start.x;
    };
    hands.PutFinger({1100, 360});
    EXPECT_GT(walkedWhileHeld(), 2);

    hands.PutFinger(ScreenPointOf("Stick"));
    // The finger lands on the stick and then goes to a tenth of its width, which pulls it to the
    // left.
    hands.PutFinger(ScreenPointOf("Stick", {0.1f, 0.5f}));
    EXPECT_LT(walkedWhileHeld(), -2);
}

// A line closes, and the quest lets go of the controls after the HUD has looked this frame: a finger put on the action
// button in the next frame fires, rather than falling through the still hidden button to walk the player.
TEST_F(HudTest, TheControlsAreBackForAFingerPutDownAsTheLastHideRequestGoes) {
    CharacterInputManager& input = *CharacterInputManager::Instance();
    auto& service = *input.InputService();
    game.Player().canAttack = true;
    hands.Touch({640, 400});
    // The place is looked up while the controls are still on view and touch is already the device
    // in use.
    const Vec2 action = ScreenPointOf("Controls/Action");
    input.AddInputHideRequest(Hud());
    service.SetCurrentActionMap(service.Controls().UI());
    game.Step();
    ASSERT_EQ(Controls().alpha, 0);

    service.SetCurrentActionMap(service.Controls().PlayerCharacter());
    // No step may come between this and the finger, or the HUD would get a frame to catch up and
    // the case would not be tested.
    input.RemoveInputHideRequest(Hud());
    const Vec2 start = PlayerPosition();
    hands.PutFinger(action);
    game.Run(0.3f);
    EXPECT_TRUE(game.Player().stateResolver->HasState(CharacterStateIds::attackLoop));
    EXPECT_LT(Distance(start, PlayerPosition()), 0.05f) << "walked";
    hands.LiftFinger();
}

TEST_F(HudTest, TheLifeBarFollowsEachScenesPlayerAndShakesOnlyWhenItDrops) {
    const LifeBar& bar = *Hud().lifeBar;
    const Vec3 rest = bar.heartImage->LocalPosition();
    const auto shakesAt = [&](float share) {
        EntityStats& stats = *StartedGame::Player().GetComponent<EntityStats>();
        // Health is rounded to whole points, so the shares have to come out nearly whole: with a
        // maximum of 10, 0.4 gives 4, but with 7 it gives 3, and the bar would miss the 0.01
        // allowed below.
        stats.SetHealth(RoundToInt(share * static_cast<float>(stats.MaxHealth())));
        game.Step(3);
        const bool shook = Distance(bar.heartImage->LocalPosition(), rest) > 0.1f;
        // The shake has been read by now. This run lets the heart come to rest and the fill settle
        // before the next call.
        game.Run(1.1f);
        EXPECT_NEAR(bar.fillBar->FillAmount(), share, 0.01f);
        return shook;
    };
    EXPECT_TRUE(shakesAt(0.4f));
    EXPECT_FALSE(shakesAt(0.6f));

    SceneManager::Instance()->GoToRegion(Content::Load<RegionDef>("Assets/Regions/Workshop"), "default");
    game.AwaitArrival();
    game.Run(0.5f);
    // The bar last showed 0.6, so a full one means that it now reads the new scene's player.
    EXPECT_EQ(bar.fillBar->FillAmount(), 1);
    EXPECT_TRUE(shakesAt(0.5f));
}

TEST_F(HudTest, CoinsAreCountedAndTheSaveButtonSaves) {
    // AddCurrency takes a difference, not a total: from 34 coins this adds 1200.
    StartedGame::Data().AddCurrency(1234 - StartedGame::Data().currency);
    EXPECT_EQ(FindOnScreen("Coins/Amount")->GetComponent<Text>()->GetText(), "1234");

    int saves = 0;
    DataManager::Instance()->GameSavedEvent.Add(&Hud(), [&saves] { ++saves; });
    game.Step();
    hands.Click(ScreenPointOf("Controls/Save"));
    EXPECT_EQ(saves, 1);
    const Ref<SceneObject> icon = FindOnScreen("Saving");
    game.Run(3.1f);
    EXPECT_FALSE(icon->ActiveSelf());
}

TEST_F(HudTest, ANametagFitsItsNameAndShowsMarkupAsTyped) {
    Nametag& tag = *StartedGame::Player().nametag;
    const auto sizeFor = [&](const std::string& name) {
        tag.SetName(name);
        game.Step();
        return tag.GetComponentInChildren<Image>()->GetRectTransform().Size();
    };
    const Vec2 plain = sizeFor("Al");
    // As typed, the name has nine characters against two. Read as markup it would be about as wide
    // as the plain one.
    EXPECT_GT(sizeFor("<b>Al</b>").x, 2 * plain.x);
    const Vec2 endless = sizeFor(std::string(60, 'W'));
    // The width limit holds for the text alone, with the padding added on both sides. What does
    // not fit has to go on to further lines, hence the check of the height.
    EXPECT_LE(endless.x, tag.maxWidth + 2 * tag.horizonalPadding);
    EXPECT_GT(endless.y, 2 * plain.y);
}

}

}
