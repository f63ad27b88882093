#pragma once

#include "engine/input/InputDevice.h"
#include "engine/input/Key.h"

#include <array>
#include <optional>

namespace Brindlecove::Engine {

class Keyboard : public InputDevice {
public:
    Keyboard();

    InputControl& operator[](Key key) { return Controls()[static_cast<std::size_t>(key)]; }
    /// Which key one of this keyboard's controls is.
    Key KeyOf(const InputControl& control);
};

/// Anything that points at the screen. Every press reports its position first, so listeners know where it happened.
class Pointer : public InputDevice {
public:
    Pointer();

    InputControl& position = AddControl("position", InputControl::Kind::Position);

protected:
    void AddDependentChanges(InputEvent& event) const override;
};

class Mouse : public Pointer {
public:
    Mouse();

    InputControl& leftButton = AddControl("leftButton", InputControl::Kind::Button);
    InputControl& rightButton = AddControl("rightButton", InputControl::Kind::Button);
    InputControl& middleButton = AddControl("middleButton", InputControl::Kind::Button);
    /// In notches of the wheel; away from the player is positive y.
    InputControl& scroll = AddControl("scroll", InputControl::Kind::Delta);
    InputControl& scrollY = AddControl("scroll/y", InputControl::Kind::Delta);

protected:
    void AddDependentChanges(InputEvent& event) const override;
};

/// The mouse behind a software cursor. Its reports never count as the player picking up a mouse.
class VirtualMouseDevice : public Mouse {
public:
    VirtualMouseDevice();

    /// Where the cursor was last put. Actions hear of it in the next input update.
    Vec2 CursorPosition() const { return cursorPosition; }
    void MoveCursor(Vec2 screenPosition);
    void SetLeftButton(bool pressed);

private:
    Vec2 cursorPosition{};
};

class Pen : public Pointer {
public:
    Pen();

    InputControl& tip = AddControl("tip", InputControl::Kind::Button);
};

/// Up to ten fingers, "touch0" to "touch9". `position` and `press` follow the finger that came down on an empty screen.
class Touchscreen : public Pointer {
public:
    static constexpr int maxTouches = 10;

    Touchscreen();

    /// Reports that a finger came down or moved (`down`), or was lifted. `finger` is any number that tells it apart.
    void FeedTouch(std::int64_t finger, Vec2 screenPosition, bool down);
    /// Which of the touches a control belongs to; none for `position` and `press`.
    std::optional<int> TouchOf(const InputControl& control) const;

    InputControl& press = AddControl("press", InputControl::Kind::Button);

protected:
    void AddDependentChanges(InputEvent&) const override {}

private:
    struct Touch {
        InputControl* position = nullptr;
        InputControl* press = nullptr;
        std::optional<std::int64_t> finger;
    };

    std::array<Touch, maxTouches> touches;
    const Touch* primaryTouch = nullptr;
};

/// Buttons are named by where they sit. Up on a stick is positive y.
class Gamepad : public InputDevice {
public:
    Gamepad();

    InputControl& leftStick = AddControl("leftStick", InputControl::Kind::Stick);
    InputControl& rightStick = AddControl("rightStick", InputControl::Kind::Stick);
    InputControl& buttonSouth = AddControl("buttonSouth", InputControl::Kind::Button, "Submit");
    InputControl& buttonEast = AddControl("buttonEast", InputControl::Kind::Button, "Cancel");
    InputControl& buttonWest = AddControl("buttonWest", InputControl::Kind::Button);
    InputControl& buttonNorth = AddControl("buttonNorth", InputControl::Kind::Button);
    InputControl& start = AddControl("start", InputControl::Kind::Button);
    InputControl& select = AddControl("select", InputControl::Kind::Button);
    InputControl& leftShoulder = AddControl("leftShoulder", InputControl::Kind::Button);
    InputControl& rightShoulder = AddControl("rightShoulder", InputControl::Kind::Button);
    InputControl& leftTrigger = AddControl("leftTrigger", InputControl::Kind::Button);
    InputControl& rightTrigger = AddControl("rightTrigger", InputControl::Kind::Button);
    InputControl& leftStickPress = AddControl("leftStickPress", InputControl::Kind::Button);
    InputControl& rightStickPress = AddControl("rightStickPress", InputControl::Kind::Button);
    InputControl& dpadUp = AddControl("dpad/up", InputControl::Kind::Button);
    InputControl& dpadDown = AddControl("dpad/down", InputControl::Kind::Button);
    InputControl& dpadLeft = AddControl("dpad/left", InputControl::Kind::Button);
    InputControl& dpadRight = AddControl("dpad/right", InputControl::Kind::Button);
    /// The four buttons above as one direction.
    InputControl& dpad = AddControl("dpad", InputControl::Kind::Stick);

protected:
    void AddDependentChanges(InputEvent& event) const override;
};

class DualShockGamepad : public Gamepad {
public:
    DualShockGamepad();
};

/// The direction that four buttons point in, of length 1 or 0. Opposite buttons cancel out.
Vec2 DirectionOfButtons(bool up, bool down, bool left, bool right);

}
