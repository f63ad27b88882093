#pragma once

#include "engine/core/Event.h"
#include "engine/core/System.h"
#include "engine/input/Devices.h"

#include <memory>
#include <variant>

namespace Brindlecove::Engine {

class InputAction;

/// One step of typing: either characters, or a key that edits or moves the caret. Held keys repeat.
struct Keystroke {
    /// UTF-8. When it is empty, `key` says what was pressed.
    std::string text;
    Key key = Key::Other;
    bool shift = false;
    bool control = false;
};

/// Owns the devices. At the start of each frame it applies what they have reported, in order, and tells the enabled
/// actions. It knows nothing of the window: `SdlInput` feeds the devices in the game, and `Hands` in the tests.
class InputSystem : public System {
public:
    /// Starts with a keyboard and a mouse.
    InputSystem();
    ~InputSystem() override;

    void OnInput() override;

    Keyboard& GetKeyboard() const { return *keyboard; }
    Mouse& GetMouse() const { return *mouse; }

    template <class T>
    T& AddDevice() {
        return static_cast<T&>(Adopt(std::make_unique<T>()));
    }
    /// The first connected device of that kind, which is added when there is none.
    template <class T>
    T& FindOrAddDevice() {
        for (InputDevice* device : Devices())
            if (auto* found = dynamic_cast<T*>(device))
                return *found;
        return AddDevice<T>();
    }
    /// Queues the loss of a device. Whatever is held on it is released first.
    void Disconnect(InputDevice& device);
    /// Queues the return of a device that was lost.
    void Reconnect(InputDevice& device);
    /// The connected devices, oldest first.
    std::vector<InputDevice*> Devices() const;
    /// The first control of a connected device that the path addresses, or null. On-screen controls feed what they
    /// find here: `FindControl("<TouchSimulatedGamepad>/buttonSouth")->FeedButton(true)`.
    InputControl* FindControl(std::string_view path) const;

    /// While a text field is being edited, keystrokes are collected and keys that type a character do nothing else.
    void SetTextInputActive(bool active) { textInputActive = active; }
    bool TextInputActive() const { return textInputActive; }
    /// What was typed for this frame, in order.
    const std::vector<Keystroke>& Keystrokes() const { return keystrokes; }
    void FeedKeystroke(Keystroke keystroke);

    /// Whether the system's own mouse cursor is shown.
    bool CursorVisible() const { return cursorVisible; }
    void SetCursorVisible(bool visible) { cursorVisible = visible; }

    /// Called from inside an action's handler, says that the game has answered the press by changing what the next
    /// one means, so that the interface must not act on it too. Elsewhere it does nothing. Enabling a map calls it,
    /// and so should changing the interface's selection.
    void SpendPress();
    /// Whether a press of this frame has been spent.
    bool PressSpent() const { return pressSpent; }

    /// Every report, just before it takes effect.
    Event<const InputEvent&, InputDevice&> inputEvent;
    Event<InputDevice&, InputDeviceChange> deviceChanged;

private:
    friend class InputAction;
    friend class InputControl;
    friend class InputDevice;

    struct Queued {
        InputDevice* device = nullptr;
        std::variant<InputEvent, InputDeviceChange> what;
    };

    InputDevice& Adopt(std::unique_ptr<InputDevice> device);
    void Handle(InputDevice& device, InputEvent& event);
    void Handle(InputDevice& device, InputDeviceChange change);
    void Apply(std::vector<InputEvent::Change> changes);
    void SetConnected(InputDevice& device, bool connected);
    template <class Visit>
    void ForEachEnabledAction(Visit visit);

    std::vector<std::unique_ptr<InputDevice>> devices;
    Keyboard* keyboard = nullptr;
    Mouse* mouse = nullptr;
    std::vector<Queued> queue;
    std::vector<InputAction*> enabledActions;
    std::vector<Keystroke> queuedKeystrokes;
    std::vector<Keystroke> keystrokes;
    std::uint64_t update = 1;
    std::uint64_t reports = 0;
    bool textInputActive = false;
    bool cursorVisible = true;
    bool tellingActions = false;
    bool pressSpent = false;
};

}
