#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

namespace Brindlecove::Engine {

class Gamepad;
class InputSystem;

/// The gamepad half of `SdlInput`. A pad that is plugged in again comes back as the device that it was.
class SdlGamepads {
public:
    explicit SdlGamepads(InputSystem& input);
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;
    ~SdlGamepads();

    /// Ignores events that are not a gamepad's.
    void Translate(const SDL_Event& event);

private:
    struct Pad {
        /// Null while it is unplugged.
        std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> handle{nullptr, nullptr};
        SDL_JoystickID id = -1;
        SDL_JoystickGUID model{};
        Gamepad* device = nullptr;
    };

    void Open(int deviceIndex);
    Pad* Find(SDL_JoystickID id);

    InputSystem& input;
    std::vector<Pad> pads;
    bool available = false;
};

}
