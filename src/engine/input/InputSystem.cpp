/*
 * Collects device reports in a queue and applies them once per update, in the order they came.
 * OnInput advances the update counter, hands out the typed keystrokes and passes each queued item
 * to a Handle overload, one for input and one for loss or return. Both go through Apply, which
 * writes the new values before it tells the enabled actions. Feeding only fills the queue, while
 * adding a device takes effect at once.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Log.h"
#include "engine/input/InputAction.h"

#include <algorithm>
#include <utility>

namespace Brindlecove::Engine {

InputSystem::InputSystem() {
    keyboard = &AddDevice<Keyboard>();
    mouse = &AddDevice<Mouse>();
}

InputSystem::~InputSystem() = default;

void InputSystem::OnInput() {
    ++update;
    pressSpent = false;
    keystrokes = std::exchange(queuedKeystrokes, {});

    ForEachEnabledAction([](InputAction& action) { action.CheckInitialState(); });
    // What the listeners feed in turn waits for the next update.
    for (Queued& queued : std::exchange(queue, {}))
        std::visit([&](auto& what) { Handle(*queued.device, what); }, queued.what);
}

void InputSystem::Disconnect(InputDevice& device) {
    queue.push_back({&device, InputDeviceChange::Disconnected});
}

void InputSystem::Reconnect(InputDevice& device) {
    queue.push_back({&device, InputDeviceChange::Reconnected});
}

std::vector<InputDevice*> InputSystem::Devices() const {
    std::vector<InputDevice*> connected;
    for (const auto& device : devices)
        if (device->IsConnected())
            connected.push_back(device.get());
    return connected;
}

InputControl* InputSystem::FindControl(std::string_view path) const {
    for (InputDevice* device : Devices())
        for (InputControl& control : device->Controls())
            if (control.Matches(path))
                return &control;
    return nullptr;
}

void InputSystem::FeedKeystroke(Keystroke keystroke) {
    if (textInputActive)
        queuedKeystrokes.push_back(std::move(keystroke));
}

void InputSystem::SpendPress() {
    // Latches only while Apply is telling actions, and holds until OnInput clears it.
    // CheckInitialState is called outside that span, so spending a press from there has no effect.
    pressSpent = pressSpent || tellingActions;
}

InputDevice& InputSystem::Adopt(std::unique_ptr<InputDevice> device) {
    InputDevice& added = *devices.emplace_back(std::move(device));
    // Until this line the device has no system, so its constructor must not feed anything.
    added.system = this;
    SetConnected(added, true);
    return added;
}

void InputSystem::Handle(InputDevice& device, InputEvent& event) {
    if (!device.IsConnected())
        return;
    device.AddDependentChanges(event);
    Guarded(device, "a listener", [&] { inputEvent.Raise(event, device); });

    // Listeners of inputEvent have already seen these presses. Releases are zero and pass, so a
    // key held since before editing began still comes up.
    if (textInputActive && &device == keyboard)
        std::erase_if(event.changes, [&](const InputEvent::Change& change) {
            return change.value != Vec2(0) && TypesCharacter(keyboard->KeyOf(*change.control));
        });
    Apply(event.changes);

    // Movements return to zero in a second pass. A wheel fed (0, 1) is reported as (0, 1) and then
    // as (0, 0); without movements the list is empty and Apply returns at once.
    std::erase_if(event.changes, [](const auto& change) { return change.control->kind != InputControl::Kind::Delta; });
    for (InputEvent::Change& change : event.changes)
        change.value = Vec2(0);
    Apply(std::move(event.changes));
}

void InputSystem::Handle(InputDevice& device, InputDeviceChange change) {
    const bool connects = change == InputDeviceChange::Reconnected;
    if (device.IsConnected() == connects)
        return;
    std::vector<InputEvent::Change> releases;
    for (InputControl& control : device.Controls())
        if (control.kind != InputControl::Kind::Position)
            releases.push_back({&control, Vec2(0)});
    // Applied while the device still counts as connected, so that actions hear the releases before
    // their bindings are resolved again.
    Apply(std::move(releases));

    SetConnected(device, connects);
    Guarded(device, "a listener", [&] { deviceChanged.Raise(device, change); });
}

void InputSystem::Apply(std::vector<InputEvent::Change> changes) {
    const auto repeats = [](const InputEvent::Change& change) { return change.value == change.control->value; };
    if (std::ranges::all_of(changes, repeats))
        return;
    // An unchanged position is still told along with a press: its listener may not have heard it yet.
    std::erase_if(changes, [&](const InputEvent::Change& change) {
        return repeats(change) && change.control->kind != InputControl::Kind::Position;
    });

    ++reports;
    // All values are written before any action is told, so a handler can read the other controls
    // of the same report. A control whose x goes from 0.2 to 0.7 crosses the press point and is
    // stamped; from 0.2 to 0.4 it is not.
    for (const auto& [control, value] : changes) {
        const bool wasPressed = control->IsPressed();
        control->value = value;
        control->lastReport = reports;
        if (control->IsPressed() != wasPressed)
            (wasPressed ? control->releasedInUpdate : control->pressedInUpdate) = update;
    }

    tellingActions = true;
    for (const InputEvent::Change& change : changes)
        ForEachEnabledAction([&](InputAction& action) { action.OnControlReported(*change.control); });
    tellingActions = false;
}

void InputSystem::SetConnected(InputDevice& device, bool connected) {
    device.connected = connected;
    for (InputAction* action : enabledActions)
        action->ResolveBindings();
    const InputDeviceChange change = connected ? InputDeviceChange::Added : InputDeviceChange::Removed;
    Guarded(device, "a listener", [&] { deviceChanged.Raise(device, change); });
}

// Walks a copy but visits only what is still in the live list. An action taken out by an earlier
// listener is skipped, and one added meanwhile waits for the next call.
template <class Visit>
void InputSystem::ForEachEnabledAction(Visit visit) {
    // Listeners enable and disable actions as they go.
    const std::vector<InputAction*> snapshot = enabledActions;
    for (InputAction* action : snapshot)
        if (std::ranges::find(enabledActions, action) != enabledActions.end())
            Guarded(*action, "a listener", [&] { visit(*action); });
}

}
