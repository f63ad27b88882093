#pragma once

#include "support/players/Seat.h"

namespace Brindlecove::Testing {

/// Points, presses and drags with the seat's device: the mouse, the cursor that a gamepad's stick or the arrows move,
/// or a finger. Where a minigame gives the software cursor places to go, the stick and the arrows jump from one to the
/// next towards the point, as a person who sees where to go presses them; and the button picks up with one press and
/// puts down with the next.
/// Points are screen pixels. Every gesture steps the game.
class Cursor {
public:
    explicit Cursor(const Seat& seat) : seat(seat) {}

    /// A finger that is not down has nowhere to move. Throws when the software cursor does not get there.
    void MoveTo(Engine::Vec2 point);
    void Press(Engine::Vec2 point);
    void Release();
    void Click(Engine::Vec2 point);
    void Drag(Engine::Vec2 from, Engine::Vec2 to);

private:
    bool IsSteered() const;
    void JumpTo(Engine::Vec2 point);
    void Step(Engine::Vec2 direction);
    /// Where what is carried goes a fixed stride at each step.
    void StepTo(Engine::Vec2 point);
    void SteerTo(Engine::Vec2 point);
    void SteerWithKeysTo(Engine::Vec2 point);
    void PressButton();
    void ReleaseButton();

    Seat seat;
    bool isDown = false;
};

}
