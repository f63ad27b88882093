/*
 * Turns reports of controls into the phases of an action. Enabling resolves the map's bindings
 * into sources and puts the action on the input system's list; OnControlReported,
 * CheckInitialState and StartIfHeld then read those sources and hand a value to Take. Take and
 * Cancel work out which phases follow from the old and the new state, and Notify raises the
 * events. State is stored before listeners are told, because they may call back into the action.
 */
#include "engine/input/InputAction.h"

#include "engine/input/InputActions.h"
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <utility>

namespace Brindlecove::Engine {

namespace {

// The index of a name here is its index in `Source::parts`, and Source::Read passes the parts to
// DirectionOfButtons in this same order.
constexpr std::array<std::string_view, 4> compositeParts{"up", "down", "left", "right"};

/// The controls that a binding addresses now, as far as the mask and the device list of its owner allow.
std::vector<const InputControl*> ControlsOf(const InputBinding& binding, const InputActions& owner) {
    std::vector<const InputControl*> controls;
    if (owner.BindingMask() && !binding.Matches(*owner.BindingMask()))
        return controls;
    for (InputDevice* device : owner.Devices() ? *owner.Devices() : owner.GetInputSystem()->Devices())
        for (const InputControl& control : device->Controls())
            if (control.Matches(binding.path))
                controls.push_back(&control);
    return controls;
}

}

bool InputAction::Source::Uses(const InputControl& candidate) const {
    return control == &candidate ||
           std::ranges::any_of(parts, [&](const auto& part) { return std::ranges::count(part, &candidate) > 0; });
}

Vec2 InputAction::Source::Read() const {
    if (control)
        return control->Value();
    const auto held = [&](int part) { return std::ranges::any_of(parts[part], &InputControl::IsPressed); };
    return DirectionOfButtons(held(0), held(1), held(2), held(3));
}

InputAction::InputAction(InputActionMap& map, InputActionDefinition definition)
    : map(map), definition(std::move(definition)) {}

// Leaves the system's list, which would otherwise keep pointing at a destroyed action. No cancel
// is raised.
InputAction::~InputAction() {
    if (const Ref<InputSystem> system = map.Owner().GetInputSystem())
        std::erase(system->enabledActions, this);
}

void InputAction::Enable() {
    if (enabled)
        return;
    enabled = true;
    awaitsInitialCheck = definition.initialStateCheck;
    ResolveBindings();

    const Ref<InputSystem> system = map.Owner().GetInputSystem();
    // Reports up to this number are not heard: enabled at report 7, the action ignores a control
    // last reported at 7 and hears it at 8.
    enabledAtReport = system->reports;
    system->enabledActions.push_back(this);
}

void InputAction::Disable() {
    if (!enabled)
        return;
    // Cleared before Cancel, so that a listener to the cancel already finds the action disabled.
    enabled = false;
    if (const Ref<InputSystem> system = map.Owner().GetInputSystem())
        std::erase(system->enabledActions, this);
    Cancel();
}

bool InputAction::IsPressed() const {
    return glm::length(value) >= InputControl::pressPoint;
}

bool InputAction::StartIfHeld() {
    if (!enabled || inProgress || definition.type != InputActionType::Button)
        return false;
    const Vec2 held = StrongestValue();
    if (glm::length(held) < InputControl::pressPoint)
        return false;
    Take(held, nullptr);
    // Not simply true, as a listener may have disabled the action during Take.
    return inProgress;
}

void InputAction::ResolveBindings() {
    sources.clear();
    for (const InputBinding& binding : map.Bindings()) {
        if (binding.action != Name())
            continue;
        // A composite opens an empty source, which its parts fill through sources.back(), so they
        // must follow it directly. The mask is applied to the parts one by one; a composite with
        // none left reads as (0, 0).
        if (binding.isComposite) {
            sources.emplace_back();
            continue;
        }
        const auto part = std::ranges::find(compositeParts, binding.name);
        for (const InputControl* control : ControlsOf(binding, map.Owner())) {
            if (!binding.isPartOfComposite)
                sources.push_back({control, {}});
            else if (part != compositeParts.end() && !sources.empty())
                sources.back().parts[part - compositeParts.begin()].push_back(control);
        }
    }
}

void InputAction::CheckInitialState() {
    if (!std::exchange(awaitsInitialCheck, false))
        return;
    if (definition.type != InputActionType::PassThrough) {
        // With everything at rest this raises nothing, since Cancel returns early when the action
        // is not in progress.
        Take(StrongestValue(), nullptr);
        return;
    }
    // Of several pointers, the one that moved last is the one that the player has in mind.
    const InputControl* latest = nullptr;
    for (const Source& source : sources)
        if (source.control && source.Read() != Vec2(0) &&
            (!latest || source.control->LastReport() > latest->LastReport()))
            latest = source.control;
    if (const Vec2 initial = latest ? latest->Value() : StrongestValue(); initial != Vec2(0))
        Take(initial, latest);
}

void InputAction::OnControlReported(const InputControl& control) {
    if (enabledAtReport >= control.LastReport())
        return;
    const auto source = std::ranges::find_if(sources, [&](const Source& own) { return own.Uses(control); });
    if (source == sources.end())
        return;
    // Letting go of one control must not press a button action by way of another that was held all along.
    if (definition.type == InputActionType::Button && !inProgress && !control.IsPressed())
        return;
    Take(definition.type == InputActionType::PassThrough ? source->Read() : StrongestValue(), &control);
}

// Zero when no source is in use; of equal lengths the earlier binding wins. A stick at (0.3, 0)
// loses to a composite at (0, 1).
Vec2 InputAction::StrongestValue() const {
    Vec2 strongest(0);
    for (const Source& source : sources)
        if (const Vec2 candidate = source.Read(); glm::length(candidate) > glm::length(strongest))
            strongest = candidate;
    return strongest;
}

void InputAction::Take(Vec2 newValue, const InputControl* control) {
    lastControl = control;
    if (definition.type == InputActionType::PassThrough) {
        value = newValue;
        inProgress = value != Vec2(0);
        Notify(InputActionPhase::Performed);
        return;
    }

    const bool isButton = definition.type == InputActionType::Button;
    if (isButton ? glm::length(newValue) < InputControl::pressPoint : newValue == Vec2(0)) {
        Cancel();
        return;
    }
    // A value action going from (0, 0) to (0.5, 0) is started and performed, at (1, 0) performed
    // again, on a repeat of (1, 0) silent, and at (0, 0) canceled. A button action is performed
    // only as it starts.
    const bool changed = std::exchange(value, newValue) != newValue;
    const bool starts = !std::exchange(inProgress, true);
    if (starts)
        Notify(InputActionPhase::Started);
    // A listener to the start may have disabled the action.
    if (inProgress && (starts || (changed && !isButton)))
        Notify(InputActionPhase::Performed);
}

void InputAction::Cancel() {
    // The flag falls before listeners are told, so one that calls Disable in response does not
    // cause a second cancel.
    if (!std::exchange(inProgress, false))
        return;
    // A pointer has no rest to return to: it must not seem to jump into the screen's corner.
    if (!lastControl || lastControl->GetKind() != InputControl::Kind::Position)
        value = Vec2(0);
    Notify(InputActionPhase::Canceled);
}

// The context holds copies, so later listeners still read the value of this phase even if an
// earlier one changes the action.
void InputAction::Notify(InputActionPhase phase) {
    const InputContext context{phase, value, lastControl};
    (context.Started() ? started : context.Performed() ? performed : canceled).Raise(context);
}

}
