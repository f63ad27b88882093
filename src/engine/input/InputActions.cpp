/*
 * Builds a working set of action maps from an asset and answers lookups by name, id, binding or
 * control scheme. The set owns its maps, a map owns its actions, and a flat list of pointers runs
 * through the actions in map order. Enabling and disabling pass down from the set to the maps to
 * the actions. A new binding mask or device list is stored first, and then every action cancels
 * and resolves its bindings again.
 */
#include "engine/input/InputActions.h"

#include "engine/content/ProjectSettings.h"
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <stdexcept>

namespace Brindlecove::Engine {

InputActionMap::InputActionMap(InputActions& owner, const InputActionMapDefinition& definition)
    : owner(owner), name(definition.name), bindings(definition.bindings) {
    for (const InputActionDefinition& action : definition.actions)
        actions.emplace_back(*this, action);
}

InputAction& InputActionMap::Action(std::string_view actionName) {
    const auto action = std::ranges::find(actions, actionName, &InputAction::Name);
    if (action == actions.end())
        throw std::out_of_range("no action '" + std::string(actionName) + "' in the map '" + name + "'");
    return *action;
}

void InputActionMap::Enable() {
    // Asked before the loop, since enabling the first action would already make the map count as
    // enabled. A map with one action still on does not spend the press.
    if (!Enabled())
        owner.GetInputSystem()->SpendPress();
    for (InputAction& action : actions)
        action.Enable();
}

void InputActionMap::Disable() {
    for (InputAction& action : actions)
        action.Disable();
}

bool InputActionMap::Enabled() const {
    return std::ranges::any_of(actions, &InputAction::Enabled);
}

InputActions::InputActions() : InputActions(*ProjectSettings::Get().inputActions.As<InputActionAsset>()) {}

InputActions::InputActions(const InputActionAsset& asset)
    : system(&GetSystem<InputSystem>()), name(asset.Name()), controlSchemes(asset.controlSchemes) {
    // Maps and actions both live in deques, which leave their elements in place as they grow, so
    // the collected pointers stay valid.
    for (const InputActionMapDefinition& definition : asset.maps)
        for (InputAction& action : maps.emplace_back(*this, definition).Actions())
            actions.push_back(&action);
}

Ref<InputSystem> InputActions::GetInputSystem() const {
    return system;
}

InputActionMap& InputActions::Map(std::string_view mapName) {
    const auto map = std::ranges::find(maps, mapName, &InputActionMap::Name);
    if (map == maps.end())
        throw std::out_of_range("no action map '" + std::string(mapName) + "' in '" + name + "'");
    return *map;
}

InputAction* InputActions::FindAction(std::string_view nameOrId, bool throwIfNotFound) {
    // All three forms are tried on one action before the next, so the earliest action in map order
    // wins, whichever form it matches. An empty text is kept from matching an action that has no
    // id.
    for (InputAction* action : actions)
        if (action->Name() == nameOrId || action->Map().Name() + "/" + action->Name() == nameOrId ||
            (!nameOrId.empty() && action->Definition().id == nameOrId))
            return action;
    if (throwIfNotFound)
        throw std::out_of_range("no action '" + std::string(nameOrId) + "' in '" + name + "'");
    return nullptr;
}

bool InputActions::Contains(const InputAction& action) const {
    return &action.Map().Owner() == this;
}

void InputActions::Enable() {
    for (InputActionMap& map : maps)
        map.Enable();
}

void InputActions::Disable() {
    for (InputActionMap& map : maps)
        map.Disable();
}

std::vector<InputBinding> InputActions::Bindings() const {
    std::vector<InputBinding> all;
    for (const InputActionMap& map : maps)
        all.insert(all.end(), map.Bindings().begin(), map.Bindings().end());
    return all;
}

int InputActions::FindBinding(const InputBinding& mask, InputAction*& action) {
    // The index counts within one map, not in the list from Bindings(). With maps of 3 and 2
    // bindings, a match on the second map's first binding gives 0 here, though it stands at 3
    // there.
    for (InputActionMap& map : maps) {
        const auto& bindings = map.Bindings();
        const auto found = std::ranges::find_if(bindings, [&](const InputBinding& own) { return own.Matches(mask); });
        if (found != bindings.end()) {
            action = &map.Action(found->action);
            return static_cast<int>(found - bindings.begin());
        }
    }
    action = nullptr;
    return -1;
}

int InputActions::FindControlSchemeIndex(std::string_view schemeName) const {
    const auto scheme = std::ranges::find(controlSchemes, schemeName, &InputControlScheme::name);
    return scheme == controlSchemes.end() ? -1 : static_cast<int>(scheme - controlSchemes.begin());
}

void InputActions::SetBindingMask(std::optional<InputBinding> mask) {
    bindingMask = std::move(mask);
    ResolveBindings();
}

// No list lifts the limit, whereas an empty list is still a list and names no device to hear.
void InputActions::SetDevices(std::optional<std::vector<InputDevice*>> allowed) {
    devices = std::move(allowed);
    ResolveBindings();
}

void InputActions::ResolveBindings() {
    for (InputAction* action : actions) {
        action->Cancel();
        action->ResolveBindings();
    }
}

}
