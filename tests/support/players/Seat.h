#pragma once

#include "support/Hands.h"
#include "support/HeadlessGame.h"

namespace Brindlecove::Testing {

/// What a player plays with. The keyboard includes the mouse.
enum class Device { Keyboard, Gamepad, Touch };

/// Touch is played as a phone.
inline Engine::Platform PlatformFor(Device device) {
    return device == Device::Touch ? Engine::Platform::Android : Engine::Platform::Desktop;
}

/// A player's place at the game: the hands, and the one kind of device that they work.
struct Seat {
    /// Plugs a gamepad in when it needs one and is given none.
    Seat(HeadlessGame& game, Hands& hands, Device device, Engine::Gamepad* pad = nullptr)
        : game(game), hands(hands), device(device),
          pad(!pad && device == Device::Gamepad ? &hands.PlugInGamepad() : pad) {}

    /// Presses whichever of the three belongs to the device. `onScreen` is named as for `FindOnScreen`.
    void Work(Engine::Key key, std::string_view padButton, std::string_view onScreen) const;
    void Work(Engine::Key key, std::string_view padButton, const Engine::SceneObject& onScreen) const;

    HeadlessGame& game;
    Hands& hands;
    Device device;
    Engine::Gamepad* pad;
    /// The keyboard without the mouse: the arrows steer the software cursor and Enter clicks.
    bool keysAlone = false;
};

}
