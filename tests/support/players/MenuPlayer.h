#pragma once

#include "support/players/Seat.h"

#include <string_view>

namespace Brindlecove::Testing {

enum class MenuDevice { Keyboard, Mouse, Gamepad, Touch };

/// Works menus with one device, as a player would. Controls are named as for `FindOnScreen`. Whatever cannot be done
/// throws, which fails the test.
class MenuPlayer {
public:
    /// A gamepad is plugged in, unless one is given.
    MenuPlayer(HeadlessGame& game, Hands& hands, MenuDevice device, Engine::Gamepad* pad = nullptr);
    /// At the keyboard it uses the keys.
    explicit MenuPlayer(const Seat& seat);

    /// Points at the control, or steers the selection to it, and presses it. Then waits for the page to settle.
    void Choose(std::string_view control);
    /// Steers the selection to the control by the keys or the gamepad, and leaves it there unpressed.
    void Focus(std::string_view control);
    /// The cancel button; a pointer has none, and presses `closeButton` instead.
    void Cancel(std::string_view closeButton);
    void Pause();

    /// From the title screen until the slot's game has arrived in its first scene. Slots count from 0.
    void PlaySlot(int slot);
    /// From the naming page to the first region, with a suggested name and the clothes as they are.
    void CreateCharacter();
    /// Waits until a scene of the game proper has faded in.
    void AwaitArrival();

private:
    void SteerTo(std::string_view control);
    void Move(Engine::Vec2 direction);

    HeadlessGame& game;
    Hands& hands;
    MenuDevice device;
    Engine::Gamepad* pad;
};

}
