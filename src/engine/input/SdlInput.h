#pragma once

#include "engine/core/System.h"

#include <memory>

union SDL_Event;

namespace Brindlecove::Engine {

class InputSystem;
class SdlGamepads;
class Window;

/// Translates the window's events into reports of our own devices, opens gamepads as they are plugged in, and keeps the
/// system's cursor and text input as the `InputSystem` wants them.
class SdlInput : public System {
public:
    SdlInput(Window& window, InputSystem& input);
    ~SdlInput() override;

    void OnInput() override;

private:
    void Translate(const SDL_Event& event);
    void TranslateKey(const SDL_Event& event);
    void TranslateMouse(const SDL_Event& event);
    void TranslateFinger(const SDL_Event& event);

    Window& window;
    InputSystem& input;
    std::unique_ptr<SdlGamepads> gamepads;
};

}
