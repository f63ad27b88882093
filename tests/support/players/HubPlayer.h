#pragma once

#include "support/players/Cursor.h"
#include "support/players/MenuPlayer.h"
#include "support/players/Walker.h"

#include <string_view>

namespace Brindlecove {
class SandboxProp;
}

namespace Brindlecove::Testing {

/// Uses the lighthouse's furniture and its lawn as a player would, with the seat's device. Whatever cannot be done
/// throws, which fails the test. Items and levels are named as their assets are.
class HubPlayer {
public:
    explicit HubPlayer(const Seat& seat);

    /// Walks from one of the lighthouse's regions, "Workshop" and "Yard", to the other, unless it is there.
    void GoTo(std::string_view region);
    /// Walks up to "ChartTable", "Wardrobe" or "VendingMachine" in the workshop, or "Wheelbarrow" in the yard, from
    /// either region, and uses it.
    void Use(std::string_view furniture);

    /// From anywhere in the lighthouse until the level has faded in. No ad may be ready.
    void ChooseLevel(std::string_view level);
    /// On the open chart: marks the level and confirms it.
    void ConfirmLevel(std::string_view level);

    void OpenLawn();
    /// Closes the lawn's panel, which overlapping props prevent.
    void CloseLawn();
    // With the panel open. Cells count from the lawn's lower left, and name a prop's lower-left cell.
    /// Takes the item from the list. It lands in the middle of the lawn.
    SandboxProp& Place(std::string_view item);
    void Move(const SandboxProp& prop, Engine::Vec2i cell);
    /// Drags the prop off the lawn.
    void PutAway(const SandboxProp& prop);
    /// Presses a control of the panel by its name, leaving the edit mode of the keys or a gamepad first.
    void Choose(std::string_view control);

    /// With the panel closed: walks up to the item's prop and starts its minigame, until that has faded in.
    /// The row before the prop must be free lawn.
    void PlayAt(std::string_view item);

private:
    void UseSpotOf(const Engine::SceneObject& object);
    void Drag(const SandboxProp& prop, Engine::Vec2 to);

    Seat seat;
    Walker walker;
    MenuPlayer menu;
    Cursor cursor;
};

}
