/*
 * Gives the maps, actions and schemes of the input asset typed names, so that callers need not
 * spell strings. Each map has a handler interface to implement and an accessor struct, which the
 * wrapper returns by value and which can enable the map, find its actions or register a handler. A
 * handler registered through one accessor is stored in the wrapper, so it stays in force after
 * that accessor is gone. The remaining methods pass straight on to the asset. A new action needs a
 * method in the interface, a getter in the accessor and an entry in the constructor's list.
 */
#pragma once

#include "engine/input/InputActions.h"

#include <memory>

namespace Brindlecove {

/// The game's own copy of the input asset "PlayerControls", with a name in code for every map, action and scheme.
/// A map's accessor converts to the map itself: `service.SetCurrentActionMap(service.Controls().UI())`.
class PlayerControls {
public:
    using Context = const Engine::InputContext&;

    // To be implemented by whoever wants the map's input, and registered with
    // PlayerCharacterActions::SetCallbacks. Each method is called for the started, performed and
    // canceled phases alike, so an implementation that cares about the phase must tell it from the
    // context.
    struct IPlayerCharacterActions {
        virtual ~IPlayerCharacterActions() = default;
        virtual void OnMove(Context context) = 0;
        virtual void OnContextAction(Context context) = 0;
        virtual void OnUseSkill(Context context) = 0;
        virtual void OnSwitchSkill(Context context) = 0;
        virtual void OnPause(Context context) = 0;
        virtual void OnHotbar(Context context) = 0;
    };

    // All methods are pure, so an implementer must define even those it has no use for, if only
    // with an empty body.
    struct IUIActions {
        virtual ~IUIActions() = default;
        virtual void OnNavigate(Context context) = 0;
        virtual void OnSubmit(Context context) = 0;
        virtual void OnCancel(Context context) = 0;
        virtual void OnHotbar(Context context) = 0;
        virtual void OnTabLeft(Context context) = 0;
        virtual void OnTabRight(Context context) = 0;
        virtual void OnClick(Context context) = 0;
        virtual void OnVirtualClick(Context context) = 0;
        virtual void OnScrollWheel(Context context) = 0;
        virtual void OnPoint(Context context) = 0;
    };

    // Shares several method names and signatures with IUIActions. A class that implements both
    // with a single OnClick gets the clicks of both maps there.
    struct IUICursorActions {
        virtual ~IUICursorActions() = default;
        virtual void OnLeftStick(Context context) = 0;
        virtual void OnClick(Context context) = 0;
        virtual void OnVirtualClick(Context context) = 0;
        virtual void OnPoint(Context context) = 0;
        virtual void OnNoAction(Context context) = 0;
        virtual void OnCancel(Context context) = 0;
    };

    // OnMove, OnPoint and OnClick have namesakes in other interfaces, but here they hear the
    // actions of the RotationMinigames map alone.
    struct IRotationMinigamesActions {
        virtual ~IRotationMinigamesActions() = default;
        virtual void OnMove(Context context) = 0;
        virtual void OnPoint(Context context) = 0;
        virtual void OnClick(Context context) = 0;
        virtual void OnRightStick(Context context) = 0;
        virtual void OnExitMinigame(Context context) = 0;
    };

    // OnPause belongs to this map's own "Pause" action, apart from the one in PlayerCharacter, so
    // pausing has to be handled for each map.
    struct ICameraActions {
        virtual ~ICameraActions() = default;
        virtual void OnMoveCamera(Context context) = 0;
        virtual void OnPause(Context context) = 0;
        virtual void OnZoomCamera(Context context) = 0;
    };

    /// What the accessors of all maps have in common.
    class MapAccessor {
    public:
        // Stores plain pointers and owns nothing: an accessor is cheap to copy, but must not
        // outlive the wrapper or be used after Dispose.
        MapAccessor(PlayerControls& wrapper, Engine::InputActionMap& map) : wrapper(&wrapper), map(&map) {}

        Engine::InputActionMap* Get() const { return map; }
        // Left implicit on purpose of use: an accessor can be passed wherever a map pointer is
        // expected, such as to InputServiceBase::SetCurrentActionMap.
        operator Engine::InputActionMap*() const { return map; }
        // Acts on the map directly, so an InputServiceBase that has another map current is not
        // told and raises no event.
        void Enable() const { map->Enable(); }
        void Disable() const { map->Disable(); }
        bool Enabled() const { return map->Enabled(); }

    protected:
        // Needed by SetCallbacks, which reaches the wrapper's relays through it.
        PlayerControls* wrapper;
        Engine::InputActionMap* map;
    };

    struct PlayerCharacterActions : MapAccessor {
        using MapAccessor::MapAccessor;
        // Searches by name at every call. The constructor has already looked up the same name, so
        // a missing action shows up there first.
        Engine::InputAction& Move() const { return map->Action("Move"); }
        Engine::InputAction& ContextAction() const { return map->Action("ContextAction"); }
        Engine::InputAction& UseSkill() const { return map->Action("UseSkill"); }
        Engine::InputAction& SwitchSkill() const { return map->Action("SwitchSkill"); }
        Engine::InputAction& Pause() const { return map->Action("Pause"); }
        Engine::InputAction& Hotbar() const { return map->Action("Hotbar"); }
        /// Makes `instance` the one object that hears every phase of the map's actions; null leaves none.
        void SetCallbacks(IPlayerCharacterActions* instance) const;
    };

    struct UIActions : MapAccessor {
        using MapAccessor::MapAccessor;
        Engine::InputAction& Navigate() const { return map->Action("Navigate"); }
        Engine::InputAction& Submit() const { return map->Action("Submit"); }
        Engine::InputAction& Cancel() const { return map->Action("Cancel"); }
        Engine::InputAction& Hotbar() const { return map->Action("Hotbar"); }
        Engine::InputAction& TabLeft() const { return map->Action("TabLeft"); }
        Engine::InputAction& TabRight() const { return map->Action("TabRight"); }
        Engine::InputAction& Click() const { return map->Action("Click"); }
        Engine::InputAction& VirtualClick() const { return map->Action("VirtualClick"); }
        Engine::InputAction& ScrollWheel() const { return map->Action("ScrollWheel"); }
        Engine::InputAction& Point() const { return map->Action("Point"); }
        // Replaces this map's handler only; handlers of the other maps stay registered.
        void SetCallbacks(IUIActions* instance) const;
    };

    struct UICursorActions : MapAccessor {
        using MapAccessor::MapAccessor;
        Engine::InputAction& LeftStick() const { return map->Action("LeftStick"); }
        Engine::InputAction& Click() const { return map->Action("Click"); }
        Engine::InputAction& VirtualClick() const { return map->Action("VirtualClick"); }
        Engine::InputAction& Point() const { return map->Action("Point"); }
        Engine::InputAction& NoAction() const { return map->Action("NoAction"); }
        Engine::InputAction& Cancel() const { return map->Action("Cancel"); }
        void SetCallbacks(IUICursorActions* instance) const;
    };

    struct RotationMinigamesActions : MapAccessor {
        using MapAccessor::MapAccessor;
        Engine::InputAction& Move() const { return map->Action("Move"); }
        Engine::InputAction& Point() const { return map->Action("Point"); }
        Engine::InputAction& Click() const { return map->Action("Click"); }
        Engine::InputAction& RightStick() const { return map->Action("RightStick"); }
        Engine::InputAction& ExitMinigame() const { return map->Action("ExitMinigame"); }
        void SetCallbacks(IRotationMinigamesActions* instance) const;
    };

    struct CameraActions : MapAccessor {
        using MapAccessor::MapAccessor;
        Engine::InputAction& MoveCamera() const { return map->Action("MoveCamera"); }
        Engine::InputAction& Pause() const { return map->Action("Pause"); }
        Engine::InputAction& ZoomCamera() const { return map->Action("ZoomCamera"); }
        void SetCallbacks(ICameraActions* instance) const;
    };

    /// Throws when the asset lacks a map or an action.
    PlayerControls();
    // The relays and accessors hold addresses inside one particular wrapper, so a copy could not
    // share them. Declaring these also leaves the class without a move.
    PlayerControls(const PlayerControls&) = delete;
    PlayerControls& operator=(const PlayerControls&) = delete;
    ~PlayerControls();

    /// Destroys the actions; nothing else may be called afterwards.
    void Dispose();

    // Each call builds a new accessor around the same map, so two of them see the same state and
    // the same handler.
    PlayerCharacterActions PlayerCharacter();
    UIActions UI();
    UICursorActions UICursor();
    RotationMinigamesActions RotationMinigames();
    CameraActions Camera();

    // The scheme getters are not const because the first call stores the index it finds.
    const Engine::InputControlScheme& GamepadScheme() { return Scheme(m_GamepadSchemeIndex, "Gamepad"); }
    const Engine::InputControlScheme& KeyboardScheme() { return Scheme(m_KeyboardSchemeIndex, "Keyboard"); }
    const Engine::InputControlScheme& TouchScheme() { return Scheme(m_TouchSchemeIndex, "Touch"); }
    const Engine::InputControlScheme& PlaystationScheme() { return Scheme(m_PlaystationSchemeIndex, "Playstation"); }

    // Const only for the wrapper: the asset that it returns can still be changed.
    Engine::InputActions& Asset() const { return *asset; }
    const auto& BindingMask() const { return asset->BindingMask(); }
    void SetBindingMask(std::optional<Engine::InputBinding> mask) { asset->SetBindingMask(std::move(mask)); }
    const auto& Devices() const { return asset->Devices(); }
    void SetDevices(std::optional<std::vector<Engine::InputDevice*>> devices) { asset->SetDevices(std::move(devices)); }
    const auto& ControlSchemes() const { return asset->ControlSchemes(); }
    std::vector<Engine::InputBinding> Bindings() const { return asset->Bindings(); }
    bool Contains(const Engine::InputAction& action) const { return asset->Contains(action); }
    auto begin() const { return asset->begin(); }
    auto end() const { return asset->end(); }
    // Acts on the asset as a whole rather than on one map, and without going through
    // InputServiceBase's record of the current map.
    void Enable() { asset->Enable(); }
    void Disable() { asset->Disable(); }
    Engine::InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const {
        return asset->FindAction(nameOrId, throwIfNotFound);
    }
    // The action is passed by reference to a pointer, so the asset can set the caller's pointer as
    // well as return an index.
    int FindBinding(const Engine::InputBinding& mask, Engine::InputAction*& action) const {
        return asset->FindBinding(mask, action);
    }

private:
    // Defined in the source file, which keeps the relay templates out of this header.
    struct Relays;

    const Engine::InputControlScheme& Scheme(int& index, std::string_view name);

    std::unique_ptr<Engine::InputActions> asset;
    std::unique_ptr<Relays> relays;
    // In these four, -1 means not looked up yet. An index once found is never searched for again,
    // so it relies on the asset's schemes keeping their order.
    int m_GamepadSchemeIndex = -1;
    int m_KeyboardSchemeIndex = -1;
    int m_TouchSchemeIndex = -1;
    int m_PlaystationSchemeIndex = -1;
};

}
