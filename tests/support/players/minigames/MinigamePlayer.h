#pragma once

#include "support/players/Cursor.h"
#include "support/players/Seat.h"

namespace Brindlecove::Testing {

/// Wins one visit to one minigame. It may read the scene to decide what to do, but acts only through the seat's device.
class MinigamePlayer {
public:
    explicit MinigamePlayer(const Seat& seat) : seat(seat), cursor(seat) {}
    virtual ~MinigamePlayer() = default;

    /// The player for the minigame that waits to be played; none in other scenes, and once the ending has begun.
    static std::unique_ptr<MinigamePlayer> ForCurrentScene(const Seat& seat);
    /// Whether a minigame's scene is on the screen and its ending has not begun.
    static bool IsMinigameRunning();

    /// Plays until the ending begins, and lets go of the device. Throws when that takes too long.
    void Win();
    /// Does the next thing that the game asks for, if any. The game is stepped after each move.
    virtual void MakeMove() = 0;
    /// Takes its hands off whatever it holds between moves.
    virtual void LetGo() {}
    /// Takes the way out of a sandbox game, which is the button that leads back to the hub unless overridden.
    virtual void Leave();

protected:
    Seat seat;
    Cursor cursor;
};

// Each minigame has a file of its own.
std::unique_ptr<MinigamePlayer> PlayAlchemy(const Seat& seat);
std::unique_ptr<MinigamePlayer> PlayAstrolabe(const Seat& seat);
std::unique_ptr<MinigamePlayer> PlayHoverboard(const Seat& seat);
std::unique_ptr<MinigamePlayer> PlayLightTrapping(const Seat& seat);
std::unique_ptr<MinigamePlayer> PlayMedicine(const Seat& seat);
std::unique_ptr<MinigamePlayer> PlayPuzzle(const Seat& seat);
std::unique_ptr<MinigamePlayer> PlayRiddleBook(const Seat& seat);

}
