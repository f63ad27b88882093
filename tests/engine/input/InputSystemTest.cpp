/*
 * Drives the input system through simulated devices and checks what actions, polling and the
 * interface make of it. Hands changes a control, the input system passes the change to the enabled
 * actions, and their listeners append a letter for each phase to one shared string that the tests
 * compare. An action must be watched before the input that it should record. The last two tests
 * also read UiInput, which collects what the interface should act on until TakeFrame fetches it.
 */
#include "engine/input/InputSystem.h"
#include "engine/input/Input.h"
#include "engine/input/UiInput.h"
#include "support/Hands.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

class InputSystemTest : public ::testing::Test {
protected:
    /// Enables the action and notes its phases as the letters S, P and C.
    InputAction& Watch(std::string_view name) {
        InputAction& action = *actions.FindAction(name, true);
        action.started.Add(&listener, [this](const InputContext&) { phases += 'S'; });
        action.performed.Add(&listener, [this](const InputContext&) { phases += 'P'; });
        action.canceled.Add(&listener, [this](const InputContext&) { phases += 'C'; });
        action.Enable();
        return action;
    }

    // Empties the record, so that each check sees only the phases since the one before.
    std::string TakePhases() { return std::exchange(phases, {}); }

    // Stands before hands, which is built from it.
    HeadlessGame game;
    Hands hands{game};
    InputSystem& input = GetSystem<InputSystem>();
    InputActions actions;
    Object listener;
    std::string phases;
};

TEST_F(InputSystemTest, AButtonActionIsHeldUntilItsLastControlIsReleased) {
    Watch("PlayerCharacter/ContextAction");
    Gamepad& pad = hands.PlugInGamepad();
    hands.Press(Key::Z);
    hands.Press(pad.buttonSouth);
    // The gamepad button still holds the action, so this release adds no C; nor did the second
    // press add another S or P.
    hands.Release(Key::Z);
    EXPECT_EQ(TakePhases(), "SP");
    hands.Release(pad.buttonSouth);
    EXPECT_EQ(TakePhases(), "C");
}

TEST_F(InputSystemTest, AValueActionFollowsItsStrongestControl) {
    const InputAction& navigate = Watch("UI/Navigate");
    Gamepad& pad = hands.PlugInGamepad();
    hands.Tilt(pad.leftStick, {0.5f, 0});
    hands.Press(pad.dpadDown);
    // The full press of the pad, length 1, beats the stick at 0.5. Once the pad is released, the
    // stick counts again with its newer 0.6.
    EXPECT_EQ(navigate.ReadVector(), Vec2(0, -1));
    hands.Tilt(pad.leftStick, {0.6f, 0});
    hands.Release(pad.dpadDown);
    EXPECT_EQ(navigate.ReadVector(), Vec2(0.6f, 0));
    hands.Tilt(pad.leftStick, Vec2(0));
    // S and P come from the first tilt, a P each from the pad taking over and the stick returning,
    // and C from the stick's rest. The tilt to 0.6 adds nothing, because the pad is stronger at
    // that moment.
    EXPECT_EQ(TakePhases(), "SPPPC");
}

TEST_F(InputSystemTest, KeysMakeAUnitDirectionThatEndsWhenTheActionIsDisabled) {
    InputAction& move = Watch("PlayerCharacter/Move");
    hands.Press(Key::D);
    hands.Press(Key::UpArrow);
    // Right and up together give about (0.71, 0.71) and not (1, 1), so a diagonal is no faster
    // than a straight line.
    EXPECT_NEAR(Distance(move.ReadVector(), DirectionOf(45)), 0, 1e-5f);
    hands.Press(Key::A);
    // A cancels D, which leaves only the upward key.
    EXPECT_EQ(move.ReadVector(), Vec2(0, 1));
    move.Disable();
    EXPECT_EQ(move.ReadVector(), Vec2(0));
    // Each of the three presses performs the action, with no started phase; disabling it with the
    // keys still down cancels it.
    EXPECT_EQ(TakePhases(), "PPPC");
}

TEST_F(InputSystemTest, OnlyActionsThatCheckTheInitialStateNoticeWhatWasAlreadyHeld) {
    hands.Press(Key::Enter);
    hands.Press(Key::W);
    Watch("UI/Submit");
    // Submit was enabled with Enter already down, so it reports neither the old press nor this
    // release.
    hands.Release(Key::Enter);
    EXPECT_EQ(TakePhases(), "");

    Watch("UI/Navigate");
    // Navigate takes up the W that is still held, but only when the input system next runs, hence
    // the step.
    game.Step();
    EXPECT_EQ(TakePhases(), "SP");

    hands.Touch({10, 20});
    hands.MoveMouse({30, 40});
    const InputAction& point = Watch("UI/Point");
    game.Step();
    EXPECT_EQ(point.ReadVector(), Vec2(30, 40)) << "the pointer that moved last";
}

TEST_F(InputSystemTest, MasksAndDeviceListsNarrowTheBindings) {
    Watch("PlayerCharacter/Pause");
    Gamepad& pad = hands.PlugInGamepad();
    actions.SetBindingMask(InputBinding{.groups = "Playstation"});
    hands.Tap(Key::Escape);
    hands.Tap(pad.start);
    // Two taps give a single SPC, so the mask has kept one of the two bindings out.
    EXPECT_EQ(TakePhases(), "SPC");

    // The list names a second gamepad only, so the start button of the first one is no longer
    // heard.
    actions.SetDevices({{&hands.PlugInGamepad()}});
    hands.Tap(pad.start);
    EXPECT_EQ(TakePhases(), "");
}

TEST_F(InputSystemTest, PollingSeesATapShorterThanAFrame) {
    // Feeds the control directly, with no step of the game before the release, so that both edges
    // fall into one frame.
    input.GetKeyboard()[Key::CapsLock].FeedButton(true);
    hands.Release(Key::CapsLock);
    EXPECT_TRUE(Input::WasKeyPressed(Key::CapsLock));
    EXPECT_TRUE(Input::WasKeyReleased(Key::CapsLock));
    EXPECT_FALSE(Input::IsKeyHeld(Key::CapsLock));
    game.Step();
    EXPECT_FALSE(Input::WasKeyPressed(Key::CapsLock));
}

TEST_F(InputSystemTest, LettersOnlyTypeWhileATextFieldIsEdited) {
    Watch("UI/Submit");
    input.SetTextInputActive(true);
    hands.Type("Zoë z");
    EXPECT_EQ(TakePhases(), "");

    hands.Press(Key::Enter);
    EXPECT_EQ(TakePhases(), "SP");
    // The list covers the current frame only; the text typed before is no longer in it.
    ASSERT_EQ(input.Keystrokes().size(), 1u);
    EXPECT_EQ(input.Keystrokes()[0].key, Key::Enter);
}

TEST_F(InputSystemTest, AFailingListenerDoesNotSwallowOtherActions) {
    InputAction& pause = *actions.FindAction("PlayerCharacter/Pause");
    // Using the empty reference fails inside the listener. The same Escape must still reach
    // Cancel, and the failure must be logged once.
    pause.performed.Add(&listener, [](const InputContext&) { Ref<SceneObject>()->SetActive(true); });
    pause.Enable();
    Watch("UI/Cancel");
    hands.Tap(Key::Escape);
    EXPECT_EQ(TakePhases(), "SPC");
    EXPECT_EQ(game.TakeErrors("SceneObject"), 1);
}

TEST_F(InputSystemTest, APressThatSwitchesMapsActsOnce) {
    UiInput ui;
    InputActionMap& play = actions.Map("PlayerCharacter");
    for (const char* name : {"Pause", "ContextAction", "Hotbar"}) {
        // Switches maps in the middle of handling a press, while the button is still down and also
        // bound in the map being enabled.
        play.Action(name).performed.Add(&listener, [&](const InputContext&) {
            play.Disable();
            actions.Map("UI").Enable();
        });
    }
    for (const char* name : {"UI/Cancel", "UI/Submit", "UI/Hotbar"})
        Watch(name);

    Gamepad& pad = hands.PlugInGamepad();
    for (InputControl* button : {&input.GetKeyboard()[Key::Escape], &pad.buttonSouth, &pad.dpadDown}) {
        SCOPED_TRACE(button->Name());
        const auto interfaceActs = [&ui] {
            const UiInputFrame frame = ui.TakeFrame();
            return frame.submit || frame.cancel || frame.navigate != Vec2(0);
        };
        // The round before ended with the UI map enabled, so both maps are set back before the
        // next button is tried.
        actions.Disable();
        play.Enable();
        hands.Press(*button);
        EXPECT_FALSE(interfaceActs());
        // A further step with the button held must not let the interface discover the old press
        // late.
        game.Step();
        EXPECT_FALSE(interfaceActs());
        hands.Release(*button);
        EXPECT_FALSE(interfaceActs());
        EXPECT_EQ(TakePhases(), "");

        // After a release the same button counts as a new press, and now the interface is the one
        // to act.
        hands.Press(*button);
        EXPECT_TRUE(interfaceActs());
        hands.Release(*button);
        EXPECT_EQ(TakePhases(), "SPC");
        // Drops what the release may have left, so that the next button starts with an empty
        // frame.
        ui.TakeFrame();
    }
}

TEST_F(InputSystemTest, TheInterfaceTellsFingersApartAndCanClickWithAGamepad) {
    UiInput ui;
    const auto samples = [&ui] {
        std::string text;
        for (const PointerSample& sample : ui.TakeFrame().pointers)
            text += fmt::format("{} {} at {}; ", sample.pointer, EnumName(sample.type), int(sample.position.x));
        return text;
    };
    // Touching where the finger already rests adds neither a second press nor a move.
    hands.PutFinger({10, 5}, 0);
    hands.Touch({10, 5});
    EXPECT_EQ(samples(), "1 Pressed at 10; 1 Released at 10; ");

    // Finger 0 is reported as pointer 1 and finger 1 as pointer 2; the samples keep the order in
    // which things happened across both fingers.
    hands.PutFinger({10, 5}, 0);
    hands.PutFinger({50, 5}, 1);
    hands.PutFinger({20, 5}, 0);
    hands.LiftFinger(1);
    EXPECT_EQ(samples(), "1 Pressed at 10; 2 Pressed at 50; 1 Moved at 20; 2 Released at 50; ");

    ui.SetPointAction("UICursor/Point");
    ui.SetClickAction("UICursor/Click");
    hands.LiftFinger(0);
    // Discards the samples of the lifted finger, so that the check below sees the cursor alone, as
    // pointer 0.
    samples();
    input.FindOrAddDevice<VirtualMouseDevice>().MoveCursor({70, 5});
    hands.Tap(hands.PlugInGamepad().buttonSouth);
    EXPECT_EQ(samples(), "0 Moved at 70; 0 Pressed at 70; 0 Released at 70; ");
}

}
}
