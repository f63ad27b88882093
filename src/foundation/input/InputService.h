#pragma once

#include "engine/input/Devices.h"
#include "engine/input/InputActions.h"
#include "foundation/input/UIButtonIconSet.h"

#include <memory>

namespace Brindlecove::Services {

/// Where device input meets the game. Keeps one action map current, and follows the device that the player used last
/// to know the control scheme, which decides the prompts, the on-screen controls and the cursor.
class InputServiceBase : public Engine::Asset {
public:
    using UIButtonIconSet = Services::UIButtonIconSet;

    void Describe(Engine::Fields& fields) override;

    Engine::InputActionMap* CurrentActionMap() const { return _currentActionMap; }
    /// Disables the old map and enables the new one, which may be null. While a menu holds the input, the map is only
    /// noted, and becomes current when the last open menu lets go.
    void SetCurrentActionMap(Engine::InputActionMap* map);
    /// Makes the menu's map current for as long as any menu holds the input, whatever the order they let go in.
    void HoldForMenu(const void* menu, Engine::InputActionMap* menuMap);
    void LetGoForMenu(const void* menu);
    bool IsHeldByMenu() const { return !_menus.empty(); }
    void EnableControls();
    void DisableControls();

    /// Null until the player has touched anything.
    Engine::InputDevice* CurrentDevice() const { return _device; }
    /// `CurrentDeviceIs<Engine::Gamepad>()`; false while there is no current device.
    template <class Device>
    bool CurrentDeviceIs() const {
        return _device && _device->Is<Device>();
    }
    /// Has no name until the player has touched anything.
    const Engine::InputControlScheme& CurrentControlScheme() const { return _controlScheme; }
    /// Whether the player points at what they want, as with a mouse, rather than naming it by keys or buttons. A mouse
    /// shares the keyboard's scheme, but no prompt of a key means anything to the hand on it.
    bool IsPointing() const { return IsPointer(_device); }

    /// The prompts of a scheme. When it has none, logs a warning and returns null.
    const UIButtonIconSet* FindButtonIcons(const Engine::InputControlScheme& scheme) const;

    std::vector<UIButtonIconSet> UIButtonIcons;

    Engine::Event<Engine::InputDevice&> DeviceChangedEvent;
    /// Also raised, with the same scheme, after every change of the map, and when the player goes from pointing to keys
    /// or back within a scheme, since the prompts change with it.
    Engine::Event<const Engine::InputControlScheme&> ControlSchemeChangedEvent;
    Engine::Event<Engine::InputActionMap*> ActionMapChangedEvent;
    Engine::Event<Engine::InputDevice&, Engine::InputDeviceChange> DeviceConfigChangedEvent;

protected:
    void OnCreated() override;

    virtual void Initialize() = 0;
    virtual Engine::InputControlScheme GetControlScheme(const Engine::InputDevice* device) = 0;
    /// A mouse or a pen. A finger has a scheme of its own, whose prompts are already those of pointing.
    virtual bool IsPointer(const Engine::InputDevice* device) const;

private:
    void OnInputEvent(const Engine::InputEvent& event, Engine::InputDevice& device);
    void OnDeviceChange(Engine::InputDevice& device, Engine::InputDeviceChange change);
    void SetCurrentDevice(Engine::InputDevice& device);
    void SwitchActionMap(Engine::InputActionMap* map);

    Engine::InputActionMap* _currentActionMap = nullptr;
    /// The open menus that hold the input, and the map that they hold it over.
    std::vector<const void*> _menus;
    Engine::InputActionMap* _mapAfterMenus = nullptr;
    Engine::InputDevice* _device = nullptr;
    Engine::InputControlScheme _controlScheme;
};

/// An input service whose maps are named by the wrapper `T`.
template <class T>
class InputService : public InputServiceBase {
public:
    T& Controls() const { return *controls; }

protected:
    void OnCreated() override {
        controls = std::make_unique<T>();
        InputServiceBase::OnCreated();
    }

private:
    std::unique_ptr<T> controls;
};

}
