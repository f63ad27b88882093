#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlecove::Engine {

class InputDevice;
class InputSystem;

/// One key, button, stick or pointer position of a device. Every value is a vector; buttons and axes use x alone.
class InputControl {
public:
    enum class Kind {
        Button,
        Stick,
        Position, ///< Screen pixels from the bottom left corner.
        Delta,    ///< A movement, such as a wheel's: it is back at zero as soon as it has been reported.
    };

    static constexpr float pressPoint = 0.5f;

    InputControl(InputDevice& device, std::string name, Kind kind, std::string usage);

    InputDevice& Device() const { return device; }
    /// Its path inside the device: "buttonSouth", "dpad/down", "touch0/press".
    const std::string& Name() const { return name; }
    Kind GetKind() const { return kind; }

    Vec2 Value() const { return value; }
    bool IsPressed() const { return value.x >= pressPoint; }
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    /// Grows with every report of any control, so that the more recent of two can be told.
    std::uint64_t LastReport() const { return lastReport; }

    /// Queues a new value as the device's own report. It takes effect in the next input update.
    void Feed(Vec2 newValue);
    void FeedButton(bool pressed) { Feed({pressed ? 1.0f : 0.0f, 0.0f}); }

    /// Whether a binding path addresses this control: "<Gamepad>/start" (that layout or one derived from it),
    /// "<Touchscreen>/touch*/press", or "*/{Submit}" (by usage). Case is ignored.
    bool Matches(std::string_view path) const;

private:
    friend class InputSystem;

    InputDevice& device;
    std::string name;
    Kind kind;
    /// What it is for on any device ("Submit", "Cancel"), or empty.
    std::string usage;
    Vec2 value{};
    std::uint64_t lastReport = 0;
    std::uint64_t pressedInUpdate = 0;
    std::uint64_t releasedInUpdate = 0;
};

/// What a device reports at one moment. The window's events are translated into these, and tests queue the same.
struct InputEvent {
    enum class Type {
        State,      ///< The player did something with the device.
        DeltaState, ///< The program moved some of its controls.
    };

    struct Change {
        InputControl* control = nullptr;
        Vec2 value{};
    };

    /// The controls whose value differs from their present one and has at least this magnitude.
    std::vector<const InputControl*> ChangedControls(float magnitudeThreshold) const;
    /// The value that the control has once this event has taken effect.
    Vec2 ValueOf(const InputControl& control) const;

    Type type = Type::State;
    std::vector<Change> changes;
};

/// A device that is lost reports Removed and then Disconnected; one that comes back, Added and then Reconnected.
enum class InputDeviceChange { Added, Removed, Disconnected, Reconnected };

/// A set of named controls. Devices are made by `InputSystem::AddDevice` and last as long as the system does, also when
/// they are unplugged, so a plain pointer to one may be kept.
class InputDevice {
public:
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;
    virtual ~InputDevice() = default;

    /// The name by which binding paths address this kind of device.
    const std::string& Layout() const { return layouts.back(); }
    /// Whether it has that layout or one derived from it.
    bool HasLayout(std::string_view layout) const;
    bool IsConnected() const { return connected; }
    std::deque<InputControl>& Controls() { return controls; }

    /// Whether it is of that kind or a kind derived from it: `device->Is<Gamepad>()`.
    template <class T>
    bool Is() const {
        return dynamic_cast<const T*>(this) != nullptr;
    }

    /// Queues a report. It takes effect in the next input update.
    void Feed(InputEvent event);

protected:
    InputDevice() = default;

    /// Each kind of device names its layout in its constructor.
    void AddLayout(std::string layout) { layouts.push_back(std::move(layout)); }
    InputControl& AddControl(std::string name, InputControl::Kind kind, std::string usage = {});
    /// Adds to an event the controls that follow from those it names.
    virtual void AddDependentChanges(InputEvent&) const {}

private:
    friend class InputControl;
    friend class InputSystem;

    InputSystem* system = nullptr;
    std::vector<std::string> layouts;
    std::deque<InputControl> controls;
    bool connected = false;
};

}
