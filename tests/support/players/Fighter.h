#pragma once

#include "support/StartedGame.h"
#include "support/players/Seat.h"
#include "support/players/Walker.h"

namespace Brindlecove {
class Entity;
}

namespace Brindlecove::Testing {

/// Fights waves and the boss as a careful player does, with one kind of device and only through `Hands`: it holds the
/// attack button, faces the nearest foe, and steps out of the way of whatever is being wound up. The player must have
/// the blaster. `QuestPlayer` has one, and so wins every fight that it meets.
class Fighter {
public:
    Fighter(const Seat& seat, Walker& walker) : seat(seat), walker(walker) {}

    /// Plays a moment of the fight. When there is none to play, it lets go of the device and says so.
    bool MakeMove();
    void LetGo();

private:
    void HoldAttack(bool hold);
    void CloseInOn(const Entity& foe);

    Seat seat;
    Walker& walker;
    bool isFighting = false;
    bool holdsAttack = false;
};

}
