/*
 * Turns the callbacks of five input maps into the service's events, and picks the control scheme
 * that fits a device. The constructor makes one handler object; Initialize registers it with the
 * five maps, disables the controls and then makes the player character's map current. From there
 * each callback that has an event raises it with a value or for the phases it cares about. The
 * device queries treat the simulated gamepad apart, since it is a Gamepad by type but is fed from
 * the screen.
 */
#include "foundation/input/PlayerControlsInputService.h"

#include "engine/core/Host.h"
#include "engine/input/InputSystem.h"

namespace Brindlecove::Services {

using namespace Engine;

/// One handler for each action name, which serves every map that has an action of that name.
class PlayerControlsInputService::Callbacks : public PlayerControls::IPlayerCharacterActions,
                                              public PlayerControls::IUIActions,
                                              public PlayerControls::IUICursorActions,
                                              public PlayerControls::IRotationMinigamesActions,
                                              public PlayerControls::ICameraActions {
public:
    using Context = PlayerControls::Context;

    explicit Callbacks(PlayerControlsInputService& service) : service(service) {}

    // The four directions go out without a test of the phase. With a test for performed, as the
    // buttons below have, a listener would miss the change that ends a movement.
    void OnMove(Context context) override { service.MoveEvent.Raise(context.ReadVector()); }
    void OnRightStick(Context context) override { service.RightStickEvent.Raise(context.ReadVector()); }
    void OnPoint(Context context) override { service.PointEvent.Raise(context.ReadVector()); }
    void OnMoveCamera(Context context) override { service.MoveCamEvent.Raise(context.ReadVector()); }

    // Passing on the performed phase alone gives one event for a press, not one more for each of
    // started and canceled.
    void OnUseSkill(Context context) override { RaiseIf(context.Performed(), service.SkillActionEvent); }
    void OnSwitchSkill(Context context) override { RaiseIf(context.Performed(), service.SwitchSkillEvent); }
    void OnPause(Context context) override { RaiseIf(context.Performed(), service.PauseEvent); }
    void OnHotbar(Context context) override { RaiseIf(context.Performed(), service.HotbarEvent); }
    void OnSubmit(Context context) override { RaiseIf(context.Performed(), service.UISubmitEvent); }
    void OnCancel(Context context) override { RaiseIf(context.Performed(), service.UICancelEvent); }
    void OnTabLeft(Context context) override { RaiseIf(context.Performed(), service.TabLeftEvent); }
    void OnTabRight(Context context) override { RaiseIf(context.Performed(), service.TabRightEvent); }
    void OnExitMinigame(Context context) override { RaiseIf(context.Performed(), service.ExitMinigameEvent); }

    // Reports the two ends of a hold; the performed phase in between raises nothing.
    void OnContextAction(Context context) override {
        RaiseIf(context.Started(), service.ContextActionStartedEvent);
        RaiseIf(context.Canceled(), service.ContextActionReleasedEvent);
    }

    void OnClick(Context context) override {
        RaiseIf(context.Started(), service.ClickStartedEvent);
        RaiseIf(context.Performed(), service.ClickEvent);
        RaiseIf(context.Canceled(), service.ClickReleasedEvent);
    }

    void OnVirtualClick(Context context) override {
        RaiseIf(context.Started(), service.VirtualClickStartedEvent);
        RaiseIf(context.Performed(), service.VirtualClickEvent);
        RaiseIf(context.Canceled(), service.VirtualClickReleasedEvent);
    }

    void OnZoomCamera(Context context) override {
        // The sign is turned round: a reading of 1 goes out as -1.
        if (context.Performed())
            service.ZoomCamEvent.Raise(-context.ReadFloat());
    }

    // The interface and the software cursor read these from their own copies of the actions.
    void OnNavigate(Context) override {}
    void OnScrollWheel(Context) override {}
    void OnLeftStick(Context) override {}
    void OnNoAction(Context) override {}

private:
    static void RaiseIf(bool condition, Event<>& event) {
        if (condition)
            event.Raise();
    }

    // The service owns this handler, so the reference stays valid for as long as the handler
    // exists.
    PlayerControlsInputService& service;
};

// The handler only stores the reference, so it can be made while the service is still under
// construction.
PlayerControlsInputService::PlayerControlsInputService() : callbacks(std::make_unique<Callbacks>(*this)) {}

// Defined here because the unique_ptr needs the complete Callbacks type to delete it, and the
// header only declares that class.
PlayerControlsInputService::~PlayerControlsInputService() = default;

void PlayerControlsInputService::Initialize() {
    GetSystem<InputSystem>().FindOrAddDevice<TouchSimulatedGamepad>();

    Controls().PlayerCharacter().SetCallbacks(callbacks.get());
    Controls().UI().SetCallbacks(callbacks.get());
    Controls().UICursor().SetCallbacks(callbacks.get());
    Controls().RotationMinigames().SetCallbacks(callbacks.get());
    Controls().Camera().SetCallbacks(callbacks.get());
    Controls().Disable();

    SetCurrentActionMap(Controls().PlayerCharacter());
}

InputControlScheme PlayerControlsInputService::GetControlScheme(const InputDevice* device) {
    const InputControlScheme& scheme = SchemeOf(device);
    GetSystem<InputSystem>().SetCursorVisible(scheme == Controls().KeyboardScheme());
    return scheme;
}

// The base class is asked first, even about null; the null test guards only the type check that
// follows it.
bool PlayerControlsInputService::IsPointer(const InputDevice* device) const {
    return InputServiceBase::IsPointer(device) || (device && device->Is<TouchSimulatedGamepad>() && !Host::IsPhone());
}

// The simulated device derives from Gamepad, so a test for Gamepad alone is not enough to tell the
// two apart.
bool PlayerControlsInputService::IsGamepadInUse() const {
    return CurrentDeviceIs<Gamepad>() && !CurrentDeviceIs<TouchSimulatedGamepad>();
}

// Pointing overrides the scheme: a mouse that points on a desktop gets the touch prompts, although
// its own scheme is the keyboard's.
const UIButtonIconSet* PlayerControlsInputService::CurrentButtonIcons() const {
    return FindButtonIcons(IsPointing() ? Controls().TouchScheme() : CurrentControlScheme());
}

// The order of the tests matters: the simulated gamepad and the DualShock have to be caught before
// the last line, which takes the remaining devices as plain gamepads. No device at all also counts
// as a gamepad.
const InputControlScheme& PlayerControlsInputService::SchemeOf(const InputDevice* device) const {
    if (!device)
        return Controls().GamepadScheme();
    // On a desktop this yields the keyboard scheme, so GetControlScheme leaves the cursor visible
    // for the mouse that presses the on-screen buttons.
    if (device->Is<TouchSimulatedGamepad>())
        return Host::IsPhone() ? Controls().TouchScheme() : Controls().KeyboardScheme();
    if (device->Is<Touchscreen>())
        return Controls().TouchScheme();
    if (device->Is<DualShockGamepad>())
        return Controls().PlaystationScheme();
    if (device->Is<Keyboard>() || device->Is<Mouse>())
        return Controls().KeyboardScheme();
    return Controls().GamepadScheme();
}

}
