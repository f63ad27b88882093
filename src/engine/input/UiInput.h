#pragma once

#include "engine/core/Object.h"
#include "engine/input/InputActions.h"

#include <map>

namespace Brindlecove::Engine {

/// One thing that a pointer did. The mouse, the pen and the software cursor are together pointer 0; each finger has a
/// number of its own above that, and is gone once released.
struct PointerSample {
    enum class Type { Moved, Pressed, Released, Scrolled };

    bool IsTouch() const { return pointer != 0; }

    Type type = Type::Moved;
    int pointer = 0;
    /// In screen pixels from the bottom left corner.
    Vec2 position{};
    /// For `Scrolled`, in notches of the wheel.
    Vec2 scroll{};
};

/// What the player asked of the interface in one frame.
struct UiInputFrame {
    /// In the order in which they happened.
    std::vector<PointerSample> pointers;
    /// The direction being held, or pressed and released within the frame. Repeating it is up to the reader.
    Vec2 navigate{};
    bool submit = false;
    bool cancel = false;
};

/// The interface's own copy of the "UI" actions, which is live whichever map the game has made current.
///
/// One press acts once: a press that the game has spent (`InputSystem::SpendPress`) neither submits, cancels nor
/// navigates here. The Escape that opens the pause menu does not also close it.
class UiInput : public Object {
public:
    UiInput();

    /// Call once a frame, after the input system's update.
    UiInputFrame TakeFrame();

    /// Replaces the actions that point and click, "UI/Point" and "UI/Click" at first.
    void SetPointAction(const InputActionReference& reference);
    void SetClickAction(const InputActionReference& reference);

private:
    struct PointerState {
        Vec2 position{};
        bool pressed = false;
    };

    void Listen(InputAction*& slot, const InputActionReference& reference,
                void (UiInput::*handler)(const InputContext&));
    void OnPoint(const InputContext& context);
    void OnClick(const InputContext& context);
    void OnScroll(const InputContext& context);
    void OnNavigate(const InputContext& context);
    void OnSubmit(const InputContext& context);
    void OnCancel(const InputContext& context);
    void SetPressed(int pointer, bool pressed);

    InputActions actions;
    InputAction* point = nullptr;
    InputAction* click = nullptr;
    InputAction* scroll = nullptr;
    InputAction* navigate = nullptr;
    InputAction* submit = nullptr;
    InputAction* cancel = nullptr;
    std::map<int, PointerState> pointers;
    UiInputFrame frame;
    bool navigationSpent = false;
};

}
