#pragma once

#include "support/StartedGame.h"
#include "support/players/Seat.h"
#include "support/players/Walker.h"

namespace Brindlecove {
class Entity;
class Projectile;
}

namespace Brindlecove::Testing {

/// Fights waves and the boss as a careful player does, with one kind of device and only through `Hands`: it holds the
/// attack button, faces the nearest foe, steps out of the way of whatever is being wound up, and steps towards the foe
/// when its shots keep puffing out as they leave the hand. The player must have the blaster. `QuestPlayer` has one, and
/// so wins every fight that it meets.
class Fighter {
public:
    Fighter(const Seat& seat, Walker& walker) : seat(seat), walker(walker) {}

    /// Plays a moment of the fight. When there is none to play, it lets go of the device and says so.
    bool MakeMove();
    void LetGo();

private:
    void HoldAttack(bool hold);
    void CloseInOn(const Entity& foe);
    /// Notes the shots that have ended since the last move, and whether they keep ending at the hand.
    void WatchShots();

    Seat seat;
    Walker& walker;
    bool isFighting = false;
    bool holdsAttack = false;
    /// The player's shots in flight, with the moment each was seen first.
    std::vector<std::pair<Engine::Ref<Projectile>, float>> shots;
    int shotsEndedAtTheHand = 0;
    float stepsInUntil = 0;
};

}
