#include "support/players/Cursor.h"

#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/CursorTarget.h"
#include "foundation/input/VirtualMouse.h"
#include "ui/UIManager.h"

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

VirtualMouseDevice& SoftwareCursor() {
    return GetSystem<InputSystem>().FindOrAddDevice<VirtualMouseDevice>();
}

bool IsHolding() {
    return UIManager::Instance()->VirtualMouse()->IsHolding();
}

/// The box of the target that a person aims at for that point: the one that holds it, else the nearest of those that
/// the cursor may go to now.
std::optional<Rect> AimFor(Vec2 point) {
    std::optional<Rect> aim;
    float nearest = 0;
    for (const Ref<CursorTarget>& target : CursorTarget::OnScreen()) {
        if ((target->use == CursorTarget::Use::PutDown) != IsHolding())
            continue;
        const Rect box = *target->ScreenBox();
        const float distance = box.Contains(point) ? 0 : Distance(box.Center(), point);
        if (!aim || distance < nearest) {
            aim = box;
            nearest = distance;
        }
    }
    return aim;
}

/// The target that the cursor stands on, of those that it may go to now.
Ref<CursorTarget> TargetAt(Vec2 point) {
    for (const Ref<CursorTarget>& target : CursorTarget::OnScreen()) {
        const Rect box = *target->ScreenBox();
        if ((target->use == CursorTarget::Use::PutDown) == IsHolding() &&
            Rect{box.min - Vec2(2), box.max + Vec2(2)}.Contains(point))
            return target;
    }
    return nullptr;
}

}

bool Cursor::IsSteered() const {
    return seat.keysAlone || seat.device == Device::Gamepad;
}

void Cursor::MoveTo(Vec2 point) {
    // What is carried where no place is marked to put it down steps or glides, as it does without targets.
    if (IsSteered() && AimFor(point))
        JumpTo(point);
    else if (IsSteered() && IsHolding() && UIManager::Instance()->VirtualMouse()->carryStep > 0)
        StepTo(point);
    else if (seat.keysAlone)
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
    if (IsSteered())
        PressButton();
    else if (seat.device == Device::Keyboard)
        seat.hands.PressMouse(point);
    else
        seat.hands.PutFinger(point);
}

void Cursor::Release() {
    isDown = false;
    if (IsSteered()) {
        ReleaseButton();
        // What the press picked up is put down by the next.
        if (IsHolding()) {
            PressButton();
            ReleaseButton();
        }
    } else if (seat.device == Device::Keyboard) {
        seat.hands.ReleaseMouse();
    } else {
        seat.hands.LiftFinger();
    }
}

void Cursor::PressButton() {
    if (seat.keysAlone)
        seat.hands.Press(Key::Enter);
    else
        seat.hands.Press(seat.pad->buttonSouth);
}

void Cursor::ReleaseButton() {
    if (seat.keysAlone)
        seat.hands.Release(Key::Enter);
    else
        seat.hands.Release(seat.pad->buttonSouth);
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
    // What is carried catches up with a cursor that jumped, as a person sees before letting go.
    if (isSteered)
        seat.game.Run(0.2f);
    Release();
}

void Cursor::JumpTo(Vec2 point) {
    constexpr int patienceSteps = 80;
    constexpr std::array<Vec2, 4> directions{Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)};
    // From each place, the ways that lead most nearly towards the aim first, and none twice: a way that led astray
    // is not taken again from there. A place is the target that the cursor stands on, for targets may stand a few
    // pixels apart, as the light places of two animals side by side do; else it is a point on the screen.
    struct Way {
        Ref<CursorTarget> from;
        Vec2 at;
        Vec2 direction;
    };
    std::vector<Way> taken;
    for (int step = 0; step < patienceSteps; ++step) {
        const std::optional<Rect> aim = AimFor(point);
        if (!aim)
            return;
        const Vec2 at = SoftwareCursor().CursorPosition();
        if (Rect{aim->min - Vec2(2), aim->max + Vec2(2)}.Contains(at))
            return;
        const Vec2 way = aim->Center() - at;
        std::array<Vec2, 4> ways = directions;
        std::ranges::sort(ways, std::greater{}, [&](Vec2 direction) { return glm::dot(direction, way); });
        // The camera may drift meanwhile, and with it every place on the screen.
        constexpr float samePlace = 8;
        const Ref<CursorTarget> on = TargetAt(at);
        const auto untried = std::ranges::find_if(ways, [&](Vec2 direction) {
            return std::ranges::none_of(taken, [&](const Way& before) {
                return before.direction == direction &&
                       (on || before.from ? before.from == on : Distance(before.at, at) < samePlace);
            });
        });
        if (untried == ways.end())
            break;
        taken.push_back({on, at, *untried});
        Step(*untried);
    }
    throw std::runtime_error("the arrows do not lead the software cursor to what it aims at");
}

void Cursor::Step(Vec2 direction) {
    if (seat.keysAlone) {
        const Key key = direction.x < 0   ? Key::LeftArrow
                        : direction.x > 0 ? Key::RightArrow
                        : direction.y < 0 ? Key::DownArrow
                                          : Key::UpArrow;
        seat.hands.Press(key);
        seat.hands.Release(key);
    } else {
        seat.hands.Flick(seat.pad->leftStick, direction);
    }
    seat.game.Step();
}

void Cursor::StepTo(Vec2 point) {
    constexpr int patienceSteps = 80;
    const float stride = UIManager::Instance()->VirtualMouse()->carryStep;
    for (int step = 0; step < patienceSteps; ++step) {
        const Vec2 way = point - SoftwareCursor().CursorPosition();
        const int axis = std::abs(way.x) >= std::abs(way.y) ? 0 : 1;
        if (std::abs(way[axis]) <= stride / 2)
            return;
        Vec2 direction(0);
        direction[axis] = way[axis] > 0 ? 1.0f : -1.0f;
        Step(direction);
    }
    throw std::runtime_error("the steps of the software cursor do not lead to the point");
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
