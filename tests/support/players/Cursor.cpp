#include "support/players/Cursor.h"

#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "foundation/input/VirtualMouse.h"
#include "ui/UIManager.h"

namespace Brindlecove::Testing {

using namespace Engine;

void Cursor::MoveTo(Vec2 point) {
    if (seat.keysAlone)
        SteerWithKeysTo(point);
    else if (seat.device == Device::Keyboard)
        seat.hands.MoveMouse(point);
    else if (seat.device == Device::Gamepad)
        SteerTo(point);
    else if (isDown)
        seat.hands.PutFinger(point);
}

void Cursor::Press(Vec2 point) {
    MoveTo(point);
    isDown = true;
    if (seat.keysAlone)
        seat.hands.Press(Key::Enter);
    else if (seat.device == Device::Keyboard)
        seat.hands.PressMouse(point);
    else if (seat.device == Device::Gamepad)
        seat.hands.Press(seat.pad->buttonSouth);
    else
        seat.hands.PutFinger(point);
}

void Cursor::Release() {
    isDown = false;
    if (seat.keysAlone)
        seat.hands.Release(Key::Enter);
    else if (seat.device == Device::Keyboard)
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
    const bool isSteered = seat.device == Device::Gamepad || seat.keysAlone;
    const int strides = isSteered ? 1 : Hands::gestureFrames;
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

void Cursor::SteerWithKeysTo(Vec2 point) {
    constexpr float nearEnough = 0.03f;
    constexpr int patienceFrames = 600;
    constexpr std::array<std::pair<Key, Key>, 2> keysByAxis{
        {{Key::LeftArrow, Key::RightArrow}, {Key::DownArrow, Key::UpArrow}}};

    const auto& cursor = GetSystem<InputSystem>().FindOrAddDevice<VirtualMouseDevice>();
    // A key moves the cursor at full speed, so an axis is done once it is within half a frame's stride.
    const float stride = UIManager::Instance()->VirtualMouse()->cursorSpeed * Canvas::ScaleFactor() /
                         static_cast<float>(Time::TargetFrameRate());
    std::array<std::optional<Key>, 2> held;
    for (int frame = 0; frame < patienceFrames; ++frame) {
        bool changed = false;
        for (int axis = 0; axis < 2; ++axis) {
            const float way = point[axis] - cursor.CursorPosition()[axis];
            std::optional<Key> wanted;
            if (std::abs(way) > stride / 2)
                wanted = way > 0 ? keysByAxis[axis].second : keysByAxis[axis].first;
            if (wanted == held[axis])
                continue;
            changed = true;
            if (held[axis])
                seat.hands.Release(*held[axis]);
            if (wanted)
                seat.hands.Press(*wanted);
            held[axis] = wanted;
        }
        if (!held[0] && !held[1])
            break;
        if (!changed)
            seat.game.Step();
    }
    for (const std::optional<Key>& key : held)
        if (key)
            seat.hands.Release(*key);
    if (Distance(point, cursor.CursorPosition()) > nearEnough * Screen::Size().y)
        throw std::runtime_error("the software cursor does not follow the arrows");
}

}
