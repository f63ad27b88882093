/*
 * Turns gestures into input fed to the game's devices, and steps the game after each piece of it,
 * so that the game has seen one piece before the next arrives. Larger gestures are made of smaller
 * ones: a tap is a hold of no length, and a hold is a press, a run and a release. The last point
 * of each finger is kept between calls, because lifting it has to report a position.
 */
#include "support/Hands.h"

#include "engine/input/InputSystem.h"
#include "support/HeadlessGame.h"

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

// In UTF-8 the bytes after the first of a character have the top bits 10. In the pair C3 A9 only
// A9 passes.
bool ContinuesCharacter(char byte) {
    return (byte & 0xc0) == 0x80;
}

// The place in the text is the value of the key: `a` and `A` give 0, `0` gives 26 and the space
// 36. The parameter is unsigned because `std::tolower` is undefined for negative values, which
// bytes above 127 could be.
Key KeyThatTypes(unsigned char character) {
    // In the order of `Key`.
    const std::size_t index = std::string_view("abcdefghijklmnopqrstuvwxyz0123456789 ").find(std::tolower(character));
    return index == std::string_view::npos ? Key::Other : static_cast<Key>(index);
}

}

Hands::Hands(HeadlessGame& game) : game(game), input(GetSystem<InputSystem>()) {}

void Hands::Press(Key key) {
    Keyboard& keyboard = input.GetKeyboard();
    const bool control = keyboard[Key::Control].IsPressed();
    // A key that types a character feeds no keystroke here unless Control is down, since `Type`
    // feeds one with the text itself. Otherwise each typed letter would arrive twice.
    if (control || !TypesCharacter(key))
        input.FeedKeystroke({{}, key, keyboard[Key::Shift].IsPressed(), control});
    Press(keyboard[key]);
}

void Hands::Release(Key key) {
    Release(input.GetKeyboard()[key]);
}

void Hands::Tap(Key key) {
    Hold(key, 0);
}

// The press and the release take a frame each on top of the time asked for. At 60 frames a second,
// 0.5 s keeps the key down for 31 frames; 0 s keeps it down for one.
void Hands::Hold(Key key, float seconds) {
    Press(key);
    game.Run(seconds);
    Release(key);
}

void Hands::Press(InputControl& button) {
    button.FeedButton(true);
    game.Step();
}

void Hands::Release(InputControl& button) {
    button.FeedButton(false);
    game.Step();
}

void Hands::Tap(InputControl& button) {
    Hold(button, 0);
}

void Hands::Hold(InputControl& button, float seconds) {
    Press(button);
    game.Run(seconds);
    Release(button);
}

void Hands::Type(std::string_view text) {
    for (auto character = text.begin(); character != text.end();) {
        // The search starts one byte on, so the loop moves forward even if the text begins in the
        // middle of a character.
        const auto next = std::find_if_not(character + 1, text.end(), ContinuesCharacter);
        input.FeedKeystroke({std::string(character, next)});
        Tap(input.GetKeyboard()[KeyThatTypes(*character)]);
        character = next;
    }
}

void Hands::MoveMouse(Vec2 point) {
    input.GetMouse().position.Feed(point);
    game.Step();
}

void Hands::PressMouse(Vec2 point) {
    MoveMouse(point);
    Press(input.GetMouse().leftButton);
}

void Hands::ReleaseMouse() {
    Release(input.GetMouse().leftButton);
}

void Hands::Click(Vec2 point) {
    PressMouse(point);
    ReleaseMouse();
}

void Hands::Drag(Vec2 from, Vec2 to, int frames) {
    PressMouse(from);
    // Starts at 1, since the press has already spent a frame at the start. From 100 to 400 in 10
    // frames the mouse moves 30 pixels a frame and ends exactly on the target.
    for (int frame = 1; frame <= frames; ++frame)
        MoveMouse(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    ReleaseMouse();
}

void Hands::Scroll(float notches) {
    input.GetMouse().scroll.Feed({0, notches});
    game.Step();
}

void Hands::PutFinger(Vec2 point, int finger) {
    // `at` throws for a finger the touchscreen has no room for, before anything is fed.
    fingers.at(finger) = point;
    input.FindOrAddDevice<Touchscreen>().FeedTouch(finger, point, true);
    game.Step();
}

void Hands::LiftFinger(int finger) {
    input.FindOrAddDevice<Touchscreen>().FeedTouch(finger, fingers.at(finger), false);
    game.Step();
}

// Only the mouse and the finger use the point. The release needs none: the mouse is still there,
// and the finger's point is remembered.
void Hands::PressButton(Hand hand, Key key, Vec2 point) {
    if (hand == Hand::Keys)
        Press(key);
    else if (hand == Hand::Mouse)
        PressMouse(point);
    else
        PutFinger(point);
}

void Hands::ReleaseButton(Hand hand, Key key) {
    if (hand == Hand::Keys)
        Release(key);
    else if (hand == Hand::Mouse)
        ReleaseMouse();
    else
        LiftFinger();
}

void Hands::Touch(Vec2 point) {
    PutFinger(point);
    LiftFinger();
}

void Hands::Swipe(Vec2 from, Vec2 to, int frames) {
    // Starts at 0, because the first point is what puts the finger down; 10 frames therefore make
    // 11 touches before the lift.
    for (int frame = 0; frame <= frames; ++frame)
        PutFinger(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    LiftFinger();
}

Gamepad& Hands::PlugInGamepad() {
    return input.AddDevice<Gamepad>();
}

Gamepad& Hands::PlugInDualShock() {
    return input.AddDevice<DualShockGamepad>();
}

void Hands::Unplug(InputDevice& device) {
    input.Disconnect(device);
    game.Step();
}

void Hands::PlugBackIn(InputDevice& device) {
    input.Reconnect(device);
    game.Step();
}

void Hands::Tilt(InputControl& stick, Vec2 direction) {
    stick.Feed(direction);
    game.Step();
}

void Hands::Flick(InputControl& stick, Vec2 direction) {
    Tilt(stick, direction);
    Tilt(stick, Vec2(0));
}

}
