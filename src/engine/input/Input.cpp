/*
 * Answers each poll straight from the input system's keyboard or mouse and keeps no state of its
 * own, so an InputSystem has to exist first.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace Brindlecove::Engine::Input {

bool IsKeyHeld(Key key) {
    return GetSystem<InputSystem>().GetKeyboard()[key].IsPressed();
}

bool WasKeyPressed(Key key) {
    return GetSystem<InputSystem>().GetKeyboard()[key].WasPressedThisFrame();
}

bool WasKeyReleased(Key key) {
    return GetSystem<InputSystem>().GetKeyboard()[key].WasReleasedThisFrame();
}

Vec2 MousePosition() {
    return GetSystem<InputSystem>().GetMouse().position.Value();
}

}
