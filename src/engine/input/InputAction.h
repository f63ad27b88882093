#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/InputActionAsset.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Brindlecove::Engine {

class InputActionMap;
class InputControl;
class InputSystem;

enum class InputActionPhase { Started, Performed, Canceled };

/// What an action tells its listeners.
struct InputContext {
    bool Started() const { return phase == InputActionPhase::Started; }
    bool Performed() const { return phase == InputActionPhase::Performed; }
    bool Canceled() const { return phase == InputActionPhase::Canceled; }
    Vec2 ReadVector() const { return value; }
    float ReadFloat() const { return value.x; }

    InputActionPhase phase = InputActionPhase::Performed;
    Vec2 value{};
    /// The control that caused it; may be null when it comes from the initial state.
    const InputControl* control = nullptr;
};

/// Something that the player can do, whichever control does it. Listen to its phases or poll its value.
///
/// An action that is enabled while a press is being handled does not hear that press. Disabling one that is in use
/// cancels it at once, so that nothing stays held.
class InputAction {
public:
    InputAction(InputActionMap& map, InputActionDefinition definition);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;
    ~InputAction();

    const std::string& Name() const { return definition.name; }
    const InputActionDefinition& Definition() const { return definition; }
    InputActionMap& Map() const { return map; }

    void Enable();
    void Disable();
    bool Enabled() const { return enabled; }

    Vec2 ReadVector() const { return value; }
    float ReadFloat() const { return value.x; }
    bool IsPressed() const;
    /// For a button action that is enabled and not in use although one of its controls is down (it went down, or
    /// stayed down, while the action was disabled, and so was never heard): starts it now, as if that control were
    /// pressed at this moment. Its release then cancels it as usual. Returns whether it started.
    bool StartIfHeld();

    Event<const InputContext&> started;
    Event<const InputContext&> performed;
    Event<const InputContext&> canceled;

private:
    friend class InputActions;
    friend class InputSystem;

    /// Where a value comes from: one control, or the buttons of a composite by direction.
    struct Source {
        bool Uses(const InputControl& candidate) const;
        Vec2 Read() const;

        const InputControl* control = nullptr;
        std::array<std::vector<const InputControl*>, 4> parts;
    };

    void ResolveBindings();
    void CheckInitialState();
    void OnControlReported(const InputControl& control);
    Vec2 StrongestValue() const;
    void Take(Vec2 newValue, const InputControl* control);
    void Cancel();
    void Notify(InputActionPhase phase);

    InputActionMap& map;
    InputActionDefinition definition;
    std::vector<Source> sources;
    const InputControl* lastControl = nullptr;
    Vec2 value{};
    std::uint64_t enabledAtReport = 0;
    bool enabled = false;
    bool inProgress = false;
    bool awaitsInitialCheck = false;
};

}
