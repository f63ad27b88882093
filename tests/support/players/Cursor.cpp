#include "support/players/Cursor.h"

#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"

namespace Brindlecove::Testing {

using namespace Engine;

void Cursor::MoveTo(Vec2 point) {
    if (seat.device == Device::Keyboard)
        seat.hands.MoveMouse(point);
    else if (seat.device == Device::Gamepad)
        SteerTo(point);
    else if (isDown)
        seat.hands.PutFinger(point);
}

void Cursor::Press(Vec2 point) {
    MoveTo(point);
    isDown = true;
    if (seat.device == Device::Keyboard)
        seat.hands.PressMouse(point);
    else if (seat.device == Device::Gamepad)
        seat.hands.Press(seat.pad->buttonSouth);
    else
        seat.hands.PutFinger(point);
}

void Cursor::Release() {
    isDown = false;
    if (seat.device == Device::Keyboard)
        seat.hands.ReleaseMouse();
    else if (seat.device == Device::Gamepad)
        seat.hands.Release(seat.pad->buttonSouth);
    else
        seat.hands.LiftFinger();
}

void Cursor::Click(Vec2 point) {
    Press(point);
    Release();
}

void Cursor::Drag(Vec2 from, Vec2 to) {
    Press(from);
    const int strides = seat.device == Device::Gamepad ? 1 : Hands::gestureFrames;
    for (int stride = 1; stride <= strides; ++stride)
        MoveTo(glm::mix(from, to, static_cast<float>(stride) / static_cast<float>(strides)));
    seat.game.Step();
    Release();
}

void Cursor::SteerTo(Vec2 point) {
    // In shares of the screen's height: within the first the stick eases off, and within the second it lets go.
    constexpr float slowWithin = 0.03f;
    constexpr float nearEnough = 0.004f;
    constexpr float gentlestTilt = 0.3f;
    constexpr int patienceFrames = 600;

    const auto& cursor = GetSystem<InputSystem>().FindOrAddDevice<VirtualMouseDevice>();
    const auto wayLeft = [&] { return (point - cursor.CursorPosition()) / Screen::Size().y; };
    for (int frame = 0; frame < patienceFrames && glm::length(wayLeft()) > nearEnough; ++frame) {
        const float tilt = std::clamp(glm::length(wayLeft()) / slowWithin, gentlestTilt, 1.0f);
        seat.hands.Tilt(seat.pad->leftStick, Normalized(wayLeft()) * tilt);
    }
    seat.hands.Tilt(seat.pad->leftStick, Vec2(0));
    if (glm::length(wayLeft()) > slowWithin)
        throw std::runtime_error("the gamepad's cursor does not follow the stick");
}

}
