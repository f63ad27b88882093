#pragma once

#include "support/players/Seat.h"
#include "support/players/Walker.h"

namespace Brindlecove {
class BreakableProp;
class Lever;
}

namespace Brindlecove::Testing {

/// Gets the player to a place of the current region with the skills that the player has: it rides the hoverboard over
/// long ways, swings across water, and works the levers, plates and crates of a gate that is in the way.
class Wayfinder {
public:
    Wayfinder(const Seat& seat, Walker& walker) : seat(seat), walker(walker) {}

    /// Takes one short step of the way, since anything may come up on it.
    void Approach(Engine::Vec2 goal, float within);
    /// Whether `Approach` knows a way there with the skills that the player carries now.
    bool KnowsWayTo(Engine::Vec2 goal) const;
    /// A crate or a pot, the nearest of those that have to be broken before the player can walk there; none when none
    /// does, or when breaking a few would not free the way.
    Engine::Ref<BreakableProp> PropInTheWay(Engine::Vec2 goal) const;
    /// Presses the one button that comes next on the way to using the skill, and says whether that used it.
    bool UseSkill(std::string_view skillId);
    /// Presses the next button on the way off the board, which may be the switch to it, and says whether the player
    /// was riding.
    bool HopOff();

private:
    /// Says whether the player is there already.
    bool StrideTo(Engine::Vec2 place, float within);
    void RideIfFar(Engine::Vec2 goal);
    void Swing(Engine::Vec2 mat);
    void Work(const Lever& lever, Engine::Vec2 nearestPlace);
    void StepOn(const Lever& lever);
    void PushCrateOnto(Engine::Vec2 plate);
    void FireGravityGun();

    Seat seat;
    Walker& walker;
};

}
