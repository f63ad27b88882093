#pragma once

#include "engine/input/Devices.h"

#include <string_view>

namespace Brindlecove::Testing {

class HeadlessGame;

/// What a player presses the game's buttons with: their keys, or the on-screen buttons by the mouse or a finger.
enum class Hand { Keys, Mouse, Touch };

/// A player's hands on a headless game. Every gesture steps the game, so its effect can be checked on the next line.
///
///     Hands hands(game);
///     hands.Tap(Key::Enter);
///     hands.Hold(Key::D, 0.5f);
///     hands.Drag({100, 100}, {400, 300});
///     Gamepad& pad = hands.PlugInGamepad();
///     hands.Tap(pad.buttonSouth);
///
/// Points are screen pixels from the bottom left corner.
class Hands {
public:
    /// How many frames a drag or a swipe takes unless told otherwise.
    static constexpr int gestureFrames = 10;

    explicit Hands(HeadlessGame& game);

    // A button of the game held as that hand holds it: its key, or the on-screen button at that point.

    void PressButton(Hand hand, Engine::Key key, Engine::Vec2 point);
    void ReleaseButton(Hand hand, Engine::Key key);

    // Keys, and the buttons of any device.

    void Press(Engine::Key key);
    void Release(Engine::Key key);
    void Tap(Engine::Key key);
    void Hold(Engine::Key key, float seconds);
    void Press(Engine::InputControl& button);
    void Release(Engine::InputControl& button);
    void Tap(Engine::InputControl& button);
    void Hold(Engine::InputControl& button, float seconds);
    /// Types UTF-8 text as a keyboard does: letters, digits and spaces press their keys too.
    void Type(std::string_view text);

    // The mouse.

    void MoveMouse(Engine::Vec2 point);
    void PressMouse(Engine::Vec2 point);
    void ReleaseMouse();
    void Click(Engine::Vec2 point);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = gestureFrames);
    /// Positive is away from the player.
    void Scroll(float notches);

    // The touchscreen.

    /// Puts the finger down, or moves it there if it is down already.
    void PutFinger(Engine::Vec2 point, int finger = 0);
    void LiftFinger(int finger = 0);
    void Touch(Engine::Vec2 point);
    void Swipe(Engine::Vec2 from, Engine::Vec2 to, int frames = gestureFrames);

    // Gamepads.

    Engine::Gamepad& PlugInGamepad();
    Engine::Gamepad& PlugInDualShock();
    void Unplug(Engine::InputDevice& device);
    void PlugBackIn(Engine::InputDevice& device);
    /// The stick stays there until it is tilted again; zero lets go of it.
    void Tilt(Engine::InputControl& stick, Engine::Vec2 direction);
    /// Tilts the stick for one frame and lets go: one step through a menu.
    void Flick(Engine::InputControl& stick, Engine::Vec2 direction);

private:
    HeadlessGame& game;
    Engine::InputSystem& input;
    std::array<Engine::Vec2, Engine::Touchscreen::maxTouches> fingers{};
};

}
