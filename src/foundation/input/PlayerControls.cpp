/*
 * Connects each action of the input asset to a method of a handler interface. The constructor
 * looks up the maps and actions by name and builds one relay per action, which listens to all
 * three phases. When a phase fires, the relay calls its method on the object last given to that
 * map's SetCallbacks, or does nothing if there is none. The accessors and SetCallbacks work on the
 * same Relays, so the constructor has to connect a map before its accessor can be used.
 */
#include "foundation/input/PlayerControls.h"

namespace Brindlecove {

using namespace Engine;

namespace {

/// Passes every phase of one action on to its handler, on whichever object is registered for the map.
template <class Interface>
class ActionRelay : public Object {
public:
    using Handler = void (Interface::*)(PlayerControls::Context);

    // Subscribes with its own address, so a relay must stay where it was built.
    ActionRelay(InputAction& action, Interface* const& callbacks, Handler handler)
        : callbacks(callbacks), handler(handler) {
        action.started.Add(this, &ActionRelay::Relay);
        action.performed.Add(this, &ActionRelay::Relay);
        action.canceled.Add(this, &ActionRelay::Relay);
    }

private:
    void Relay(PlayerControls::Context context) {
        if (callbacks)
            (callbacks->*handler)(context);
    }

    // A reference to the map's pointer, not a copy of it: a later SetCallbacks is seen at the next
    // phase without subscribing again.
    Interface* const& callbacks;
    Handler handler;
};

// One map with its registered object and the relays for its actions. The relays refer to the
// callbacks member here, so this must not be moved or copied once connected.
template <class Interface>
struct MapRelay {
    using Handlers = std::initializer_list<std::pair<const char*, typename ActionRelay<Interface>::Handler>>;

    // The handler type is tied to the interface, so a method of another map's interface does not
    // compile here.
    void Connect(InputActionMap& actionMap, Handlers handlers) {
        map = &actionMap;
        for (const auto& [action, handler] : handlers)
            actions.emplace_back(map->Action(action), callbacks, handler);
    }

    InputActionMap* map = nullptr;
    Interface* callbacks = nullptr;
    // A deque, since emplace_back never moves the elements already in it, while a vector would
    // when it grows.
    std::deque<ActionRelay<Interface>> actions;
};

}

// Lives on the heap behind a unique_ptr, which keeps the addresses that the relays hold fixed.
struct PlayerControls::Relays {
    MapRelay<IPlayerCharacterActions> playerCharacter;
    MapRelay<IUIActions> ui;
    MapRelay<IUICursorActions> uiCursor;
    MapRelay<IRotationMinigamesActions> rotationMinigames;
    MapRelay<ICameraActions> camera;
};

PlayerControls::PlayerControls() : asset(std::make_unique<InputActions>()), relays(std::make_unique<Relays>()) {
    // The strings must match the names in the asset. When "Move" is performed, for example, its
    // relay calls OnMove on the registered object; the call is virtual, so the override runs.
    relays->playerCharacter.Connect(asset->Map("PlayerCharacter"),
                                    {{"Move", &IPlayerCharacterActions::OnMove},
                                     {"ContextAction", &IPlayerCharacterActions::OnContextAction},
                                     {"UseSkill", &IPlayerCharacterActions::OnUseSkill},
                                     {"SwitchSkill", &IPlayerCharacterActions::OnSwitchSkill},
                                     {"Pause", &IPlayerCharacterActions::OnPause},
                                     {"Hotbar", &IPlayerCharacterActions::OnHotbar}});
    relays->ui.Connect(asset->Map("UI"), {{"Navigate", &IUIActions::OnNavigate},
                                          {"Submit", &IUIActions::OnSubmit},
                                          {"Cancel", &IUIActions::OnCancel},
                                          {"Hotbar", &IUIActions::OnHotbar},
                                          {"TabLeft", &IUIActions::OnTabLeft},
                                          {"TabRight", &IUIActions::OnTabRight},
                                          {"Click", &IUIActions::OnClick},
                                          {"VirtualClick", &IUIActions::OnVirtualClick},
                                          {"ScrollWheel", &IUIActions::OnScrollWheel},
                                          {"Point", &IUIActions::OnPoint}});
    // "Click", "Point", "VirtualClick" and "Cancel" also occur in the UI map, but each name is
    // looked up within its own map, so the handlers stay apart.
    relays->uiCursor.Connect(asset->Map("UICursor"), {{"LeftStick", &IUICursorActions::OnLeftStick},
                                                      {"Click", &IUICursorActions::OnClick},
                                                      {"VirtualClick", &IUICursorActions::OnVirtualClick},
                                                      {"Point", &IUICursorActions::OnPoint},
                                                      {"NoAction", &IUICursorActions::OnNoAction},
                                                      {"Cancel", &IUICursorActions::OnCancel}});
    relays->rotationMinigames.Connect(asset->Map("RotationMinigames"),
                                      {{"Move", &IRotationMinigamesActions::OnMove},
                                       {"Point", &IRotationMinigamesActions::OnPoint},
                                       {"Click", &IRotationMinigamesActions::OnClick},
                                       {"RightStick", &IRotationMinigamesActions::OnRightStick},
                                       {"ExitMinigame", &IRotationMinigamesActions::OnExitMinigame}});
    relays->camera.Connect(asset->Map("Camera"), {{"MoveCamera", &ICameraActions::OnMoveCamera},
                                                  {"Pause", &ICameraActions::OnPause},
                                                  {"ZoomCamera", &ICameraActions::OnZoomCamera}});
}

// Defined here because deleting Relays needs its full definition, which the header does not have.
PlayerControls::~PlayerControls() = default;

// Both pointers are null afterwards, and the accessors and forwarding methods dereference one or
// the other without checking.
void PlayerControls::Dispose() {
    asset.reset();
    relays.reset();
}

PlayerControls::PlayerCharacterActions PlayerControls::PlayerCharacter() {
    return {*this, *relays->playerCharacter.map};
}

// Replaces the object registered before. The pointer is not owned, so an object must be taken out
// with null before it is destroyed.
void PlayerControls::PlayerCharacterActions::SetCallbacks(IPlayerCharacterActions* instance) const {
    wrapper->relays->playerCharacter.callbacks = instance;
}

PlayerControls::UIActions PlayerControls::UI() {
    return {*this, *relays->ui.map};
}

void PlayerControls::UIActions::SetCallbacks(IUIActions* instance) const {
    wrapper->relays->ui.callbacks = instance;
}

PlayerControls::UICursorActions PlayerControls::UICursor() {
    return {*this, *relays->uiCursor.map};
}

void PlayerControls::UICursorActions::SetCallbacks(IUICursorActions* instance) const {
    wrapper->relays->uiCursor.callbacks = instance;
}

PlayerControls::RotationMinigamesActions PlayerControls::RotationMinigames() {
    return {*this, *relays->rotationMinigames.map};
}

void PlayerControls::RotationMinigamesActions::SetCallbacks(IRotationMinigamesActions* instance) const {
    wrapper->relays->rotationMinigames.callbacks = instance;
}

PlayerControls::CameraActions PlayerControls::Camera() {
    return {*this, *relays->camera.map};
}

void PlayerControls::CameraActions::SetCallbacks(ICameraActions* instance) const {
    wrapper->relays->camera.callbacks = instance;
}

const InputControlScheme& PlayerControls::Scheme(int& index, std::string_view name) {
    // The name is searched for on the first call, and the index is kept in the caller's member for
    // later ones.
    if (index == -1)
        index = asset->FindControlSchemeIndex(name);
    // If the name was not found and the index is still -1, the cast makes it a huge number, which
    // at() refuses as out of range.
    return asset->ControlSchemes().at(static_cast<std::size_t>(index));
}

}
