/*
 * Turns raw device events into a current device and control scheme, and keeps one action map
 * current. An input event from another device leads through OnInputEvent to SetCurrentDevice,
 * which asks the derived class for the scheme. Map changes end in SwitchActionMap, at once or
 * after the menus in _menus have let go. Both paths raise the scheme event, so a listener to it
 * hears of either change.
 */
#include "foundation/input/InputService.h"

#include "engine/content/Fields.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace Brindlecove::Services {

using namespace Engine;

namespace {

/// A control that moves less than this, such as a resting stick, does not make its device the current one.
constexpr float deviceChangeThreshold = 0.01f;

}

void InputServiceBase::Describe(Fields& fields) {
    fields("UIButtonIcons", UIButtonIcons);
}

void InputServiceBase::OnCreated() {
    auto& input = GetSystem<InputSystem>();
    input.deviceChanged.Add(this, &InputServiceBase::OnDeviceChange);
    input.inputEvent.Add(this, &InputServiceBase::OnInputEvent);
    Initialize();
}

void InputServiceBase::SetCurrentActionMap(InputActionMap* map) {
    if (IsHeldByMenu())
        _mapAfterMenus = map;
    else
        SwitchActionMap(map);
}

void InputServiceBase::HoldForMenu(const void* menu, InputActionMap* menuMap) {
    // A menu that already holds the input is not added twice, so one LetGoForMenu is enough for
    // it; its map is still switched to below.
    if (!Contains(_menus, menu)) {
        // Only the first menu notes the map to return to. With map A current, a second menu would
        // otherwise note the first menu's map and A would be lost.
        if (!IsHeldByMenu())
            _mapAfterMenus = _currentActionMap;
        _menus.push_back(menu);
    }
    SwitchActionMap(menuMap);
}

void InputServiceBase::LetGoForMenu(const void* menu) {
    // A menu that holds nothing changes nothing here, and the noted map returns only once the list
    // is empty.
    if (RemoveFirst(_menus, menu) && !IsHeldByMenu())
        SwitchActionMap(_mapAfterMenus);
}

void InputServiceBase::SwitchActionMap(InputActionMap* map) {
    // Setting the current map again raises no events and does not enable it anew.
    if (map == _currentActionMap)
        return;
    // Must come before the assignment, since it disables whatever _currentActionMap points to.
    DisableControls();
    _currentActionMap = map;
    if (map)
        map->Enable();
    Log::Info("changed action map to {}", map ? map->Name() : std::string());
    ActionMapChangedEvent.Raise(map);
    ControlSchemeChangedEvent.Raise(_controlScheme);
}

void InputServiceBase::EnableControls() {
    if (!_currentActionMap)
        Log::Error("Current Action Map is not set \nThere is no map to enable");
    else if (!_currentActionMap->Enabled())
        _currentActionMap->Enable();
}

void InputServiceBase::DisableControls() {
    if (_currentActionMap)
        _currentActionMap->Disable();
}

const UIButtonIconSet* InputServiceBase::FindButtonIcons(const InputControlScheme& scheme) const {
    const auto icons = std::ranges::find(UIButtonIcons, scheme.name, &UIButtonIconSet::Scheme);
    if (icons != UIButtonIcons.end())
        return &*icons;
    Log::Warning("no icons found for scheme {}", scheme.name);
    return nullptr;
}

void InputServiceBase::OnInputEvent(const InputEvent& event, InputDevice& device) {
    if (&device != _device && event.type == InputEvent::Type::State &&
        !event.ChangedControls(deviceChangeThreshold).empty())
        SetCurrentDevice(device);
}

void InputServiceBase::OnDeviceChange(InputDevice& device, InputDeviceChange change) {
    DeviceConfigChangedEvent.Raise(device, change);
}

bool InputServiceBase::IsPointer(const InputDevice* device) const {
    return device && device->Is<Pointer>() && !device->Is<Touchscreen>();
}

void InputServiceBase::SetCurrentDevice(InputDevice& device) {
    // Read before _device changes, because IsPointing looks at _device.
    const bool wasPointing = IsPointing();
    _device = &device;
    // Going from mouse to keyboard may leave the scheme equal, but pointing goes from true to
    // false, so the event is still raised.
    if (InputControlScheme scheme = GetControlScheme(&device);
        scheme != _controlScheme || IsPointing() != wasPointing) {
        _controlScheme = std::move(scheme);
        ControlSchemeChangedEvent.Raise(_controlScheme);
    }
    DeviceChangedEvent.Raise(device);
}

}
