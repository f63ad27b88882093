/*
 * Collects what the "UI" actions report between two calls of `TakeFrame`. `Listen` ties each
 * action to a handler, and the handlers add to `frame`, which `TakeFrame` hands over and empties.
 * Pointer positions, pressed states and `navigationSpent` outlast the frame, so that later events
 * can be compared with them.
 */
#include "engine/input/UiInput.h"

#include "engine/input/InputSystem.h"

#include <utility>

namespace Brindlecove::Engine {

namespace {

// The first finger, touch 0, becomes pointer 1. A missing control or one of another device gives
// 0.
int PointerOf(const InputControl* control) {
    const auto* touchscreen = control ? dynamic_cast<const Touchscreen*>(&control->Device()) : nullptr;
    return touchscreen ? 1 + touchscreen->TouchOf(*control).value_or(0) : 0;
}

}

UiInput::UiInput() {
    SetPointAction("UI/Point");
    SetClickAction("UI/Click");
    Listen(scroll, "UI/ScrollWheel", &UiInput::OnScroll);
    Listen(navigate, "UI/Navigate", &UiInput::OnNavigate);
    Listen(submit, "UI/Submit", &UiInput::OnSubmit);
    Listen(cancel, "UI/Cancel", &UiInput::OnCancel);
}

UiInputFrame UiInput::TakeFrame() {
    UiInputFrame taken = std::exchange(frame, {});
    const Vec2 held = navigate->ReadVector();
    if (actions.GetInputSystem()->PressSpent()) {
        taken.submit = taken.cancel = false;
        // Stays set while the direction is held, so a spent press does not start to navigate in a
        // later frame.
        navigationSpent = navigationSpent || taken.navigate != Vec2(0);
    }

    // The held direction replaces the recorded one; after a tap within the frame nothing is held,
    // and the recorded one remains.
    if (navigationSpent)
        taken.navigate = Vec2(0);
    else if (held != Vec2(0))
        taken.navigate = held;
    // Reset last, so that a spent tap that is already released is still suppressed in this frame.
    if (held == Vec2(0))
        navigationSpent = false;
    return taken;
}

void UiInput::SetPointAction(const InputActionReference& reference) {
    Listen(point, reference, &UiInput::OnPoint);
}

void UiInput::SetClickAction(const InputActionReference& reference) {
    Listen(click, reference, &UiInput::OnClick);
}

void UiInput::Listen(InputAction*& slot, const InputActionReference& reference,
                     void (UiInput::*handler)(const InputContext&)) {
    InputAction* action = actions.FindAction(reference, true);
    // Adding the same handler again would report everything twice.
    if (slot == action)
        return;
    if (slot) {
        slot->Disable();
        slot->performed.Remove(this, handler);
        slot->canceled.Remove(this, handler);
    }
    slot = action;
    slot->performed.Add(this, handler);
    slot->canceled.Add(this, handler);
    slot->Enable();
}

void UiInput::OnPoint(const InputContext& context) {
    if (context.Canceled())
        return;
    const int pointer = PointerOf(context.control);
    PointerState& state = pointers[pointer];
    // The position is stored even when no move is reported, since the press that follows takes it
    // from here.
    const bool moved = std::exchange(state.position, context.value) != context.value;
    // A finger does not hover: it appears with its press.
    if (moved && (pointer == 0 || state.pressed))
        frame.pointers.push_back({PointerSample::Type::Moved, pointer, state.position});
}

void UiInput::OnClick(const InputContext& context) {
    if (context.Performed()) {
        SetPressed(PointerOf(context.control), context.ReadFloat() >= InputControl::pressPoint);
        return;
    }
    // A cancel releases every pointer; `SetPressed` reports those that were down. The keys exist
    // already, so the map does not grow during the loop.
    for (const auto& [pointer, state] : pointers)
        SetPressed(pointer, false);
}

void UiInput::OnScroll(const InputContext& context) {
    if (context.value != Vec2(0))
        frame.pointers.push_back({PointerSample::Type::Scrolled, 0, pointers[0].position, context.value});
}

void UiInput::OnNavigate(const InputContext& context) {
    if (context.Performed())
        frame.navigate = context.value;
}

void UiInput::OnSubmit(const InputContext& context) {
    // An earlier press in the frame survives later events until `TakeFrame`.
    frame.submit = frame.submit || context.Performed();
}

void UiInput::OnCancel(const InputContext& context) {
    frame.cancel = frame.cancel || context.Performed();
}

void UiInput::SetPressed(int pointer, bool pressed) {
    PointerState& state = pointers[pointer];
    if (std::exchange(state.pressed, pressed) != pressed)
        frame.pointers.push_back(
            {pressed ? PointerSample::Type::Pressed : PointerSample::Type::Released, pointer, state.position});
}

}
