#pragma once

#include "foundation/input/InputService.h"
#include "foundation/input/PlayerControls.h"

namespace Brindlecove::Services {

/// The game's one input service, "Assets/Input/InputService". It republishes the actions of the current map as plain
/// events, so that a listener need not know which map or device they come from.
class PlayerControlsInputService : public InputService<PlayerControls> {
public:
    /// The device that the on-screen stick and buttons feed.
    class TouchSimulatedGamepad : public Engine::Gamepad {
    public:
        TouchSimulatedGamepad() { AddLayout("TouchSimulatedGamepad"); }
    };

    PlayerControlsInputService();
    ~PlayerControlsInputService() override;

    /// A gamepad in the player's hands, not the one that the on-screen stick and buttons feed.
    bool IsGamepadInUse() const;
    /// The keys or such a gamepad: what steers the software cursor from one thing to the next.
    bool IsKeysOrGamepadInUse() const { return CurrentDeviceIs<Engine::Keyboard>() || IsGamepadInUse(); }
    /// The prompts of the device in use: while the player points, those of a finger, which show no key or button.
    /// When there are none, logs a warning and returns null.
    const UIButtonIconSet* CurrentButtonIcons() const;

    Engine::Event<> UICancelEvent;
    Engine::Event<> UISubmitEvent;
    Engine::Event<> PauseEvent;
    Engine::Event<> HotbarEvent;
    Engine::Event<> TabLeftEvent;
    Engine::Event<> TabRightEvent;
    /// This and the other directions report every change, the return to rest included.
    Engine::Event<Engine::Vec2> MoveEvent;
    Engine::Event<Engine::Vec2> RightStickEvent;
    Engine::Event<> ContextActionStartedEvent;
    Engine::Event<> ContextActionReleasedEvent;
    Engine::Event<> SwitchSkillEvent;
    Engine::Event<> SkillActionEvent;
    Engine::Event<> ClickStartedEvent;
    Engine::Event<> ClickEvent;
    Engine::Event<> ClickReleasedEvent;
    /// In screen pixels. A click is always preceded by its position.
    Engine::Event<Engine::Vec2> PointEvent;
    Engine::Event<> ExitMinigameEvent;
    Engine::Event<> VirtualClickEvent;
    Engine::Event<> VirtualClickStartedEvent;
    Engine::Event<> VirtualClickReleasedEvent;
    Engine::Event<Engine::Vec2> MoveCamEvent;
    /// Negative when the wheel turns away from the player.
    Engine::Event<float> ZoomCamEvent;

protected:
    void Initialize() override;
    /// Also shows the system's cursor for the keyboard scheme, and hides it for the others.
    Engine::InputControlScheme GetControlScheme(const Engine::InputDevice* device) override;
    /// On a desktop the on-screen buttons are pressed with the mouse, so their gamepad counts as pointing too.
    bool IsPointer(const Engine::InputDevice* device) const override;

private:
    class Callbacks;

    const Engine::InputControlScheme& SchemeOf(const Engine::InputDevice* device) const;

    std::unique_ptr<Callbacks> callbacks;
};

}
