/*
 * Matches controls against binding paths and turns fed values into queued reports. A control
 * passes its value to its device, which puts it in the input system's queue; the value changes
 * only when a later update applies it and stamps the control. Presses and releases of the current
 * frame are told by comparing those stamps with the system's update counter.
 */
#include "engine/input/InputDevice.h"

#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cctype>

namespace Brindlecove::Engine {

namespace {

bool SameLetter(unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
}

/// "*" stands for any run of characters within one step of a path.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
    if (pattern.empty())
        return name.empty();
    if (pattern.front() == '*')
        return MatchesPattern(name, pattern.substr(1)) ||
               (!name.empty() && name.front() != '/' && MatchesPattern(name.substr(1), pattern));
    return !name.empty() && SameLetter(name.front(), pattern.front()) &&
           MatchesPattern(name.substr(1), pattern.substr(1));
}

/// What stands between the two brackets, or nothing when the text is not wrapped in them.
std::string_view Inside(std::string_view text, char open, char close) {
    // The two brackets differ, so a text that passes both tests has at least two characters and
    // the length cannot wrap.
    return text.starts_with(open) && text.ends_with(close) ? text.substr(1, text.size() - 2) : std::string_view();
}

}

InputControl::InputControl(InputDevice& device, std::string name, Kind kind, std::string usage)
    : device(device), name(std::move(name)), kind(kind), usage(std::move(usage)) {}

bool InputControl::WasPressedThisFrame() const {
    return pressedInUpdate == device.system->update;
}

bool InputControl::WasReleasedThisFrame() const {
    return releasedInUpdate == device.system->update;
}

void InputControl::Feed(Vec2 newValue) {
    device.Feed({InputEvent::Type::State, {{this, newValue}}});
}

bool InputControl::Matches(std::string_view path) const {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos)
        return false;
    // Only the first slash splits the path, so "<Gamepad>/dpad/down" asks for the control
    // "dpad/down".
    const std::string_view devicePart = path.substr(0, slash);
    const std::string_view controlPart = path.substr(slash + 1);
    if (devicePart != "*" && !device.HasLayout(Inside(devicePart, '<', '>')))
        return false;
    const std::string_view wantedUsage = Inside(controlPart, '{', '}');
    return wantedUsage.empty() ? MatchesPattern(name, controlPart) : MatchesPattern(usage, wantedUsage);
}

std::vector<const InputControl*> InputEvent::ChangedControls(float magnitudeThreshold) const {
    std::vector<const InputControl*> changed;
    // Compares with the present value, so it must be asked before the event is applied. A button's
    // release has magnitude 0 and drops out at any positive threshold.
    for (const Change& change : changes)
        if (change.value != change.control->Value() && glm::length(change.value) >= magnitudeThreshold)
            changed.push_back(change.control);
    return changed;
}

Vec2 InputEvent::ValueOf(const InputControl& control) const {
    const auto change = std::ranges::find(changes, &control, &Change::control);
    return change != changes.end() ? change->value : control.Value();
}

bool InputDevice::HasLayout(std::string_view layout) const {
    return std::ranges::any_of(layouts, [&](const std::string& own) { return MatchesPattern(own, layout); });
}

void InputDevice::Feed(InputEvent event) {
    system->queue.push_back({this, std::move(event)});
}

InputControl& InputDevice::AddControl(std::string name, InputControl::Kind kind, std::string usage) {
    // The deque keeps earlier controls in place, so the returned reference stays valid as more are
    // added.
    return controls.emplace_back(*this, std::move(name), kind, std::move(usage));
}

}
