/*
 * Checks how key presses, sticks, touches and device changes come out of the input service as
 * events. The fixture loads the service into a headless game and subscribes to its events; the
 * handlers append short words to one string, which a test takes and compares, so both the events
 * and their order are checked. Hands plays the user. What a test does before it subscribes goes
 * unheard, and several tests rely on that to set up their starting state.
 */
#include "engine/input/InputSystem.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "support/Hands.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using Services::PlayerControlsInputService;

// The service comes from the content of the running game, so a HeadlessGame has to exist before
// this is called.
PlayerControlsInputService& LoadService() {
    return *Content::Load<PlayerControlsInputService>("Assets/Input/InputService");
}

class InputServiceTest : public ::testing::Test {
protected:
    void Note(const std::string& what) { heard += (heard.empty() ? "" : " ") + what; }
    // Taking the string also empties it, so each expectation covers only what was heard since the
    // one before.
    std::string TakeHeard() { return std::exchange(heard, {}); }

    void Hear(Event<>& event, std::string name) {
        event.Add(&listener, [this, name] { Note(name); });
    }
    // The {:g} format drops needless zeros, so a full push to the right reads "Move(1,0)".
    void Hear(Event<Vec2>& event, std::string name) {
        event.Add(&listener, [this, name](Vec2 value) { Note(fmt::format("{}({:g},{:g})", name, value.x, value.y)); });
    }

    void HearActions() {
        Hear(service.UICancelEvent, "Cancel");
        Hear(service.UISubmitEvent, "Submit");
        Hear(service.PauseEvent, "Pause");
        Hear(service.HotbarEvent, "Hotbar");
        Hear(service.TabLeftEvent, "TabLeft");
        Hear(service.TabRightEvent, "TabRight");
        Hear(service.MoveEvent, "Move");
        Hear(service.RightStickEvent, "Right");
        Hear(service.ContextActionStartedEvent, "Context");
        Hear(service.ContextActionReleasedEvent, "ContextUp");
        Hear(service.SwitchSkillEvent, "Switch");
        Hear(service.SkillActionEvent, "Skill");
        Hear(service.ClickStartedEvent, "ClickDown");
        Hear(service.ClickReleasedEvent, "ClickUp");
        Hear(service.PointEvent, "Point");
        Hear(service.ExitMinigameEvent, "Exit");
        Hear(service.VirtualClickEvent, "Virtual");
        Hear(service.VirtualClickReleasedEvent, "VirtualUp");
        Hear(service.MoveCamEvent, "Cam");
        service.ZoomCamEvent.Add(&listener, [this](float zoom) { Note(fmt::format("Zoom({:g})", zoom)); });
    }

    void HearChanges() {
        service.ControlSchemeChangedEvent.Add(&listener, [this](const auto& scheme) { Note("scheme:" + scheme.name); });
        service.DeviceChangedEvent.Add(&listener, [this](InputDevice& device) { Note("device:" + device.Layout()); });
        // The map can be null when none is current, and that is noted as a bare "map:".
        service.ActionMapChangedEvent.Add(&listener, [this](auto* map) { Note("map:" + (map ? map->Name() : "")); });
    }

    // The order of these members matters: the game comes first because the ones below are built
    // from it or look things up in it, and the controls need the service before them.
    HeadlessGame game;
    Hands hands{game};
    InputSystem& input = GetSystem<InputSystem>();
    PlayerControlsInputService& service = LoadService();
    PlayerControls& controls = service.Controls();
    Object listener;
    std::string heard;
};

// One table serves the keyboard, a plugged-in gamepad and the on-screen one, so the three must
// give the same events. The same key means different things by map: "z" is Context for the
// character but Submit in the UI. An empty expectation, as for "d" in the UI, says that the map
// must stay silent.
TEST_F(InputServiceTest, EachControlRaisesTheEventOfTheCurrentMapAlone) {
    struct Case {
        const char* map;
        const char* key;
        const char* padControl;
        const char* expected;
    };
    const Case cases[]{
        {"PlayerCharacter", "d", "leftStick", "Move(1,0) Move(0,0)"},
        {"PlayerCharacter", "z", "buttonSouth", "Context ContextUp"},
        {"PlayerCharacter", "x", "buttonWest", "Skill"},
        {"PlayerCharacter", "c", "buttonNorth", "Switch"},
        {"PlayerCharacter", "escape", "start", "Pause"},
        {"PlayerCharacter", "tab", "dpad/down", "Hotbar"},
        {"UI", "z", "buttonSouth", "Submit"},
        {"UI", "enter", nullptr, "Submit"},
        {"UI", "escape", "buttonEast", "Cancel"},
        {"UI", "tab", "dpad/down", "Hotbar"},
        {"UI", "q", "leftShoulder", "TabLeft"},
        {"UI", "e", "rightShoulder", "TabRight"},
        {"UI", "d", "leftStick", ""},
        {"UICursor", "escape", "buttonEast", "Cancel"},
        {"UICursor", nullptr, "buttonSouth", "Virtual VirtualUp"},
        {"RotationMinigames", "rightArrow", "leftStick", "Move(1,0) Move(1,0) Move(0,0)"},
        {"RotationMinigames", nullptr, "rightStick", "Right(1,0) Right(1,0) Right(0,0)"},
        {"RotationMinigames", "escape", "start", "Exit"},
        {"Camera", "d", "leftStick", "Cam(1,0) Cam(0,0)"},
        {"Camera", "escape", "start", "Pause"},
    };
    // The gamepad must be plugged in before the loop, since its controls are looked up by path and
    // used at once.
    hands.PlugInDualShock();
    HearActions();
    for (const Case& test : cases) {
        service.SetCurrentActionMap(&controls.Asset().Map(test.map));
        for (const auto& [device, control] : {std::pair("Keyboard", test.key),
                                              {"DualShockGamepad", test.padControl},
                                              {"TouchSimulatedGamepad", test.padControl}}) {
            // A null control means that the map has no such binding on that kind of device.
            if (!control)
                continue;
            const std::string path = fmt::format("<{}>/{}", device, control);
            // A hold covers both the press and the release, which is why the expectations include
            // the return to (0,0) and the "Up" events.
            hands.Hold(*input.FindControl(path), 0.1f);
            EXPECT_EQ(TakeHeard(), test.expected) << test.map << ": " << path;
        }
    }
}

TEST_F(InputServiceTest, AClickIsPrecededByItsPosition) {
    // The first touch goes unheard and leaves the pointer at (5,6). The second lands on the same
    // spot, so it shows that the position is told before a click even when it hasn't changed.
    hands.Touch({5, 6});
    HearActions();
    service.SetCurrentActionMap(controls.RotationMinigames());
    hands.Touch({5, 6});
    EXPECT_EQ(TakeHeard(), "Point(5,6) ClickDown Point(5,6) ClickUp");

    service.SetCurrentActionMap(controls.UICursor());
    game.Step();
    // Whatever the change of map raised is thrown away, so that only the finger is judged. It
    // stays down, so no "VirtualUp" follows.
    TakeHeard();
    hands.PutFinger({7, 8});
    EXPECT_EQ(TakeHeard(), "Point(7,8) Virtual");
}

TEST_F(InputServiceTest, EachNotchOfTheWheelZoomsOnce) {
    service.SetCurrentActionMap(controls.Camera());
    HearActions();
    // Two equal notches in a row must zoom twice, which would fail if only a change of value
    // counted. The sign is turned round: a scroll of 1 zooms by -1.
    hands.Scroll(1);
    hands.Scroll(1);
    hands.Scroll(-2);
    EXPECT_EQ(TakeHeard(), "Zoom(-1) Zoom(-1) Zoom(2)");
}

TEST_F(InputServiceTest, DisablingTheControlsLetsGoOfWhatIsHeld) {
    // Both keys go down before anyone listens and are never let go, so the events below come from
    // disabling the controls and not from the fingers.
    hands.Press(Key::D);
    hands.Press(Key::Z);
    HearActions();
    service.DisableControls();
    hands.Tap(Key::X);
    EXPECT_EQ(TakeHeard(), "Move(0,0) ContextUp");
    service.EnableControls();
    // Only the new tap is heard. D and Z are still down, but enabling the controls doesn't start
    // their actions again.
    hands.Tap(Key::X);
    EXPECT_EQ(TakeHeard(), "Skill");
}

TEST_F(InputServiceTest, ChangingTheMapIsAnnouncedWithTheUnchangedScheme) {
    // The tap settles the scheme as Keyboard before the changes are listened to, so the notes
    // below come from the maps alone.
    hands.Tap(Key::Space);
    HearChanges();
    service.SetCurrentActionMap(controls.PlayerCharacter());
    service.SetCurrentActionMap(controls.UI());
    service.SetCurrentActionMap(nullptr);
    // Choosing PlayerCharacter, which is already current, raises nothing. The other two changes
    // each give the map and then the scheme.
    EXPECT_EQ(TakeHeard(), "map:UI scheme:Keyboard map: scheme:Keyboard");
    EXPECT_EQ(game.CountLogged("changed action map to PlayerCharacter"), 1);
    EXPECT_FALSE(controls.UI().Enabled());

    // With no map set there is nothing to enable, and the service reports that as an error.
    service.EnableControls();
    EXPECT_EQ(game.TakeErrors("Current Action Map is not set \n"), 1);
}

TEST_F(InputServiceTest, TheSchemeAndTheCursorFollowTheDeviceInUse) {
    HearChanges();
    // The notes are taken and the cursor is compared in one go, so each step below states both. An
    // empty string means that the step must not change the device in use.
    const auto expect = [this](std::string_view expected, bool cursor) {
        EXPECT_EQ(TakeHeard(), expected);
        EXPECT_EQ(input.CursorVisible(), cursor) << expected;
    };
    Gamepad& pad = hands.PlugInGamepad();
    hands.Tap(Key::Space);
    expect("scheme:Keyboard device:Keyboard", true);
    // The same scheme, told again, since the prompts for pointing name no keys.
    hands.MoveMouse({5, 5});
    expect("scheme:Keyboard device:Mouse", true);
    // So slight a tilt is treated as drift and doesn't make the gamepad the device in use.
    hands.Tilt(pad.leftStick, {0.005f, 0});
    expect("", true);
    // This button is held, not tapped, so that its release can be tried later, once another device
    // has taken over.
    hands.Press(pad.select);
    expect("scheme:Gamepad device:Gamepad", false);
    // Moving the virtual cursor isn't a change of device, and the real mouse is already at (5,5),
    // so being put there again counts for nothing.
    input.FindOrAddDevice<VirtualMouseDevice>().MoveCursor({9, 9});
    hands.MoveMouse({5, 5});
    expect("", false);
    hands.Tap(hands.PlugInDualShock().start);
    // Letting go of the old gamepad's button must not bring its scheme back: only the change to
    // the DualShock is heard.
    hands.Release(pad.select);
    expect("scheme:Playstation device:DualShockGamepad", false);
    hands.Touch({5, 5});
    expect("scheme:Touch device:Touchscreen", false);
    // On this platform the on-screen gamepad counts as Keyboard and shows the cursor. On Android,
    // tested below, the same control gives Touch.
    hands.Tap(*input.FindControl("<TouchSimulatedGamepad>/buttonSouth"));
    expect("scheme:Keyboard device:TouchSimulatedGamepad", true);
    hands.Tap(input.AddDevice<Pen>().tip);
    expect("scheme:Gamepad device:Pen", false);

    service.DeviceConfigChangedEvent.Add(&listener,
                                         [this](auto&, auto change) { Note(std::string(EnumName(change))); });
    hands.Unplug(pad);
    expect("Removed Disconnected", false);
}

TEST(InputServiceOnAPhone, TheOnScreenGamepadIsTouch) {
    HeadlessGame game({.platform = Platform::Android});
    const PlayerControlsInputService& service = LoadService();
    Hands(game).Tap(*GetSystem<InputSystem>().FindControl("<TouchSimulatedGamepad>/buttonSouth"));
    EXPECT_EQ(service.CurrentControlScheme().name, "Touch");
}

TEST_F(InputServiceTest, EverySchemeHasButtonsToConfirmAndToLeave) {
    for (const InputControlScheme& scheme : controls.ControlSchemes()) {
        const Services::UIButtonIconSet* icons = service.FindButtonIcons(scheme);
        // The icons are used just below, so a scheme without any has to stop the test here.
        ASSERT_TRUE(icons) << scheme.name;
        for (const auto& set : {icons->Confirm(), icons->Cancel()})
            EXPECT_TRUE(set.primary && set.secondary) << scheme.name;
    }
    // An unknown scheme gives null and one line in the log, not the icons of some other scheme.
    EXPECT_FALSE(service.FindButtonIcons({.name = "Wheel"}));
    EXPECT_EQ(game.CountLogged("no icons found for scheme Wheel"), 1);
}

}
}
