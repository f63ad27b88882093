/*
 * Sets up the controls of each kind of device and turns cursor and touch reports into input
 * events. Constructors run from base to derived, so a VirtualMouseDevice adds the layouts Pointer,
 * Mouse and VirtualMouse in that order. The AddDependentChanges overrides complete an event with
 * values that follow from others, such as a mouse's scrollY or a gamepad's dpad.
 */
#include "engine/input/Devices.h"

#include <algorithm>

namespace Brindlecove::Engine {

namespace {

Vec2 ButtonValue(bool pressed) {
    return {pressed ? 1.0f : 0.0f, 0.0f};
}

}

// Up and right give (1, 1), scaled to about (0.71, 0.71), so a diagonal is no stronger than a
// straight direction. Zero is returned as it is, because normalizing it would divide by zero.
Vec2 DirectionOfButtons(bool up, bool down, bool left, bool right) {
    const Vec2 direction(int(right) - int(left), int(up) - int(down));
    return direction == Vec2(0) ? direction : glm::normalize(direction);
}

Keyboard::Keyboard() {
    // In the order of `Key`.
    constexpr std::string_view characterKeys = "abcdefghijklmnopqrstuvwxyz0123456789";
    constexpr std::array namedKeys{"space", "enter",   "escape",  "tab",       "backspace", "delete",
                                   "home",  "end",     "upArrow", "downArrow", "leftArrow", "rightArrow",
                                   "shift", "control", "alt",     "capsLock",  "other"};
    // A control's index is its `Key`: 36 characters and 17 names make 53 controls, so `Key::Other`
    // must be 52. This catches a missing key, but not two in swapped order.
    static_assert(characterKeys.size() + namedKeys.size() == static_cast<std::size_t>(Key::Other) + 1);

    AddLayout("Keyboard");
    for (char character : characterKeys)
        AddControl(std::string(1, character), InputControl::Kind::Button);
    for (const char* name : namedKeys)
        AddControl(name, InputControl::Kind::Button);
}

// Finds the control by address, so it must be one of this keyboard's own and not a copy.
Key Keyboard::KeyOf(const InputControl& control) {
    const auto found = std::ranges::find_if(Controls(), [&](const InputControl& key) { return &key == &control; });
    return static_cast<Key>(found - Controls().begin());
}

Pointer::Pointer() {
    AddLayout("Pointer");
}

// An event without a position gets the current one, put in front so that it precedes a press in
// the same event.
void Pointer::AddDependentChanges(InputEvent& event) const {
    if (std::ranges::find(event.changes, &position, &InputEvent::Change::control) == event.changes.end())
        event.changes.insert(event.changes.begin(), {&position, position.Value()});
}

Mouse::Mouse() {
    AddLayout("Mouse");
}

void Mouse::AddDependentChanges(InputEvent& event) const {
    Pointer::AddDependentChanges(event);
    // The vertical part moves into x, where ReadFloat looks: scroll (0, -1) gives scrollY (-1, 0).
    event.changes.push_back({&scrollY, {event.ValueOf(scroll).y, 0}});
}

VirtualMouseDevice::VirtualMouseDevice() {
    AddLayout("VirtualMouse");
}

void VirtualMouseDevice::MoveCursor(Vec2 screenPosition) {
    cursorPosition = screenPosition;
    Feed({InputEvent::Type::DeltaState, {{&position, screenPosition}}});
}

void VirtualMouseDevice::SetLeftButton(bool pressed) {
    Feed({InputEvent::Type::DeltaState, {{&leftButton, ButtonValue(pressed)}}});
}

Pen::Pen() {
    AddLayout("Pen");
}

Touchscreen::Touchscreen() {
    AddLayout("Touchscreen");
    for (int index = 0; index < maxTouches; ++index) {
        const std::string prefix = "touch" + std::to_string(index);
        touches[index].position = &AddControl(prefix + "/position", InputControl::Kind::Position);
        touches[index].press = &AddControl(prefix + "/press", InputControl::Kind::Button);
    }
}

void Touchscreen::FeedTouch(std::int64_t finger, Vec2 screenPosition, bool down) {
    auto touch = std::ranges::find_if(touches, [&](const Touch& known) { return known.finger == finger; });
    if (touch == touches.end()) {
        touch = std::ranges::find_if(touches, [](const Touch& known) { return !known.finger; });
        // An eleventh finger finds no free slot and is ignored, as is the lifting of a finger that
        // has none.
        if (!down || touch == touches.end())
            return;
        // Checked before the slot is claimed, or the new finger would count itself. When the
        // primary finger lifts, one that is still down does not take over.
        if (std::ranges::none_of(touches, [](const Touch& known) { return known.finger.has_value(); }))
            primaryTouch = &*touch;
        touch->finger = finger;
    }

    InputEvent event{InputEvent::Type::State, {{touch->position, screenPosition}, {touch->press, ButtonValue(down)}}};
    if (primaryTouch == &*touch) {
        event.changes.push_back({&position, screenPosition});
        event.changes.push_back({&press, ButtonValue(down)});
    }
    Feed(std::move(event));

    // The slot is freed only after the event for the lift is built, which still needs to know
    // whether this touch was primary.
    if (!down) {
        touch->finger.reset();
        if (primaryTouch == &*touch)
            primaryTouch = nullptr;
    }
}

std::optional<int> Touchscreen::TouchOf(const InputControl& control) const {
    for (int index = 0; index < maxTouches; ++index)
        if (touches[index].position == &control || touches[index].press == &control)
            return index;
    return std::nullopt;
}

Gamepad::Gamepad() {
    AddLayout("Gamepad");
}

void Gamepad::AddDependentChanges(InputEvent& event) const {
    const auto held = [&](const InputControl& button) { return event.ValueOf(button).x >= InputControl::pressPoint; };
    event.changes.push_back({&dpad, DirectionOfButtons(held(dpadUp), held(dpadDown), held(dpadLeft), held(dpadRight))});
}

DualShockGamepad::DualShockGamepad() {
    AddLayout("DualShockGamepad");
}

}
