/*
 * Checks how SDL events and SDL joysticks become changes of the engine's input devices. Keyboard,
 * mouse and touch events are raised on the window's event directly, without SDL's own queue, while
 * the gamepad is a virtual joystick that SDL itself reports. Either way the game has to take a
 * step before the result can be read from Input, a device or an action.
 */
#include "engine/input/SdlInput.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Window.h"
#include "support/HeadlessGame.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

class SdlInputTest : public ::testing::Test {
protected:
    // SDL withholds joystick input from a program without the focus unless this hint is set, and a
    // headless game has no focused window.
    SdlInputTest() { SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"); }

    void Send(const SDL_Event& event) {
        window.sdlEvent.Raise(event);
        game.Step();
    }

    void SendKeyDown(SDL_Keycode code, SDL_Scancode place, bool repeat = false) {
        Send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.scancode = place, .sym = code}}});
    }

    static int PlugInDualShock() {
        // The axes and buttons are as many as SDL's controller constants, so these constants can
        // serve as indices when the test moves an axis or presses a button.
        const SDL_VirtualJoystickDesc pad{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                          .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                          .naxes = SDL_CONTROLLER_AXIS_MAX,
                                          .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                          .vendor_id = 0x054c,
                                          .product_id = 0x09cc};
        return SDL_JoystickAttachVirtualEx(&pad);
    }

    HeadlessGame game;
    Window& window = GetSystem<Window>();
    InputSystem& input = GetSystem<InputSystem>();
    // Comes last because it is built from the window and the input system, and is therefore
    // destroyed before the game.
    SdlInput sdlInput{window, input};
};

TEST_F(SdlInputTest, LettersGoByTheirPrintAndDigitsByTheirPlace) {
    // On a German layout the key in the place of Y prints z and counts as Z. A Cyrillic letter has
    // no Latin key, so its place decides, here W. The French key that prints & in the place of 1
    // counts as the digit, and the keypad's Enter counts as Enter.
    const std::tuple<SDL_Keycode, SDL_Scancode, Key> cases[]{{SDLK_z, SDL_SCANCODE_Y, Key::Z},
                                                             {U'ц', SDL_SCANCODE_W, Key::W},
                                                             {SDLK_AMPERSAND, SDL_SCANCODE_1, Key::Digit1},
                                                             {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, Key::Enter}};
    for (const auto& [code, place, key] : cases) {
        SendKeyDown(code, place);
        EXPECT_TRUE(Input::WasKeyPressed(key)) << SDL_GetScancodeName(place);
    }
}

TEST_F(SdlInputTest, ATextFieldGetsCharactersAndRepeatedKeys) {
    input.SetTextInputActive(true);
    Send({.text = {.type = SDL_TEXTINPUT, .text = "é"}});
    ASSERT_EQ(input.Keystrokes().size(), 1u);
    EXPECT_EQ(input.Keystrokes()[0].text, "é");
    // A repeated key still makes a keystroke, so holding Backspace goes on deleting. The count
    // stays at one because the step has cleared the character of the frame before.
    SendKeyDown(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, true);
    ASSERT_EQ(input.Keystrokes().size(), 1u);
    EXPECT_EQ(input.Keystrokes()[0].key, Key::Backspace);
}

TEST_F(SdlInputTest, PointersCountFromTheBottomAndATouchIsNotAlsoAClick) {
    window.Resize(800, 600);
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 50}});
    // SDL counts y from the top, so 50 in a window 600 high becomes 550. The tolerance leaves room
    // for an offset of a pixel.
    EXPECT_LT(Distance(Input::MousePosition(), {100, 550}), 1.5f);

    // Fingers come as fractions of the window: 0.25 of 800 is 200, and 0.75 from the top leaves a
    // quarter of 600, which is 150.
    Send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 42, .x = 0.25f, .y = 0.75f}});
    // SDL also sends a touch as a click of a pretended mouse with this id. Passing it on would
    // make one tap act twice.
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    EXPECT_EQ(input.FindOrAddDevice<Touchscreen>().position.Value(), Vec2(200, 150));
    EXPECT_TRUE(input.FindOrAddDevice<Touchscreen>().press.IsPressed());
    EXPECT_FALSE(input.GetMouse().leftButton.IsPressed());
}

TEST_F(SdlInputTest, AGamepadUnpluggedInUseLetsGoAndComesBackAsItself) {
    InputActions actions;
    actions.Map("PlayerCharacter").Enable();
    const InputAction& move = *actions.FindAction("PlayerCharacter/Move");
    const InputAction& attack = *actions.FindAction("ContextAction");
    game.Step();
    std::string changes;
    input.deviceChanged.Add(&input, [&](InputDevice& device, InputDeviceChange change) {
        changes += fmt::format("{} {}; ", device.Layout(), EnumName(change));
    });

    const int index = PlugInDualShock();
    ASSERT_GE(index, 0) << SDL_GetError();
    // The input system opens the new joystick during this step; SDL finds only opened joysticks by
    // their instance id.
    game.Step();
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    // About 0.09 of the full range of 32768, small enough to count as rest.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -3000);
    game.Step();
    EXPECT_EQ(move.ReadVector(), Vec2(0)) << "a drifting stick rests";
    // SDL's vertical axis is negative upwards, so its minimum has to arrive as (0, 1).
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    game.Step();
    EXPECT_EQ(move.ReadVector(), Vec2(0, 1));
    EXPECT_TRUE(attack.IsPressed());

    // Unplugged with stick and button still held. No release will come from the device, so its
    // removal has to reset both actions.
    SDL_JoystickDetachVirtual(index);
    game.Step();
    EXPECT_EQ(move.ReadVector(), Vec2(0));
    EXPECT_FALSE(attack.IsPressed());

    const int again = PlugInDualShock();
    game.Step();
    // A gamepad in use reports Disconnected on top of Removed, and the same kind plugged in again
    // reports Reconnected after Added.
    EXPECT_EQ(changes, "DualShockGamepad Added; DualShockGamepad Removed; DualShockGamepad Disconnected; "
                       "DualShockGamepad Added; DualShockGamepad Reconnected; ");
    // The virtual joystick belongs to SDL and would outlast this test.
    SDL_JoystickDetachVirtual(again);
}

}
}
