#pragma once

#include "engine/input/InputAction.h"

#include <deque>
#include <optional>
#include <string_view>

namespace Brindlecove::Engine {

class InputActions;
class InputDevice;

/// Names an action of the project's input asset by map and action: "UICursor/Point". Authored as that text.
using InputActionReference = std::string;

/// The actions of one mode of play, which are enabled and disabled together.
class InputActionMap {
public:
    InputActionMap(InputActions& owner, const InputActionMapDefinition& definition);
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return name; }
    InputActions& Owner() const { return owner; }
    std::deque<InputAction>& Actions() { return actions; }
    const std::vector<InputBinding>& Bindings() const { return bindings; }
    /// Throws when the map has no such action.
    InputAction& Action(std::string_view actionName);

    void Enable();
    void Disable();
    /// Whether any of its actions is enabled.
    bool Enabled() const;

private:
    InputActions& owner;
    std::string name;
    std::vector<InputBinding> bindings;
    std::deque<InputAction> actions;
};

/// A working copy of an `InputActionAsset`, with everything disabled at first. Copies are independent of each other:
/// the game, the interface and the software cursor each have their own.
class InputActions {
public:
    /// A copy of the asset that `Project.json` names as its `inputActions`.
    InputActions();
    explicit InputActions(const InputActionAsset& asset);
    InputActions(const InputActions&) = delete;
    InputActions& operator=(const InputActions&) = delete;

    const std::string& Name() const { return name; }
    Ref<InputSystem> GetInputSystem() const;
    /// Throws when there is no such map.
    InputActionMap& Map(std::string_view mapName);
    /// Finds "Map/Action", the first action of a name, or an id.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false);
    bool Contains(const InputAction& action) const;

    /// All actions, map by map.
    auto begin() const { return actions.begin(); }
    auto end() const { return actions.end(); }

    void Enable();
    void Disable();

    std::vector<InputBinding> Bindings() const;
    /// The index in its map of the first binding that matches `mask`, with its action; -1 when none does.
    int FindBinding(const InputBinding& mask, InputAction*& action);

    const std::vector<InputControlScheme>& ControlSchemes() const { return controlSchemes; }
    /// -1 when there is no such scheme.
    int FindControlSchemeIndex(std::string_view schemeName) const;

    /// With a mask, only the bindings that match it are live.
    const std::optional<InputBinding>& BindingMask() const { return bindingMask; }
    void SetBindingMask(std::optional<InputBinding> mask);
    /// With a list, only those devices are heard.
    const std::optional<std::vector<InputDevice*>>& Devices() const { return devices; }
    void SetDevices(std::optional<std::vector<InputDevice*>> allowed);

private:
    void ResolveBindings();

    Ref<InputSystem> system;
    std::string name;
    std::vector<InputControlScheme> controlSchemes;
    std::optional<InputBinding> bindingMask;
    std::optional<std::vector<InputDevice*>> devices;
    std::deque<InputActionMap> maps;
    std::vector<InputAction*> actions;
};

}
