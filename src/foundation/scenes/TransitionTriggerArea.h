#pragma once

#include "engine/core/Component.h"
#include "foundation/definitions/LevelDef.h"

namespace Brindlecove {

class Character;

/// An exit of a region: when the player walks in, the game travels on.
class TransitionTriggerArea : public Engine::Component {
public:
    void OnAreaEntered(Engine::Collider2D& other) override;
    void OnAreaExited(Engine::Collider2D&) override { isTemporarilyLocked = false; }
    /// Whether the character overlaps the area now.
    bool Holds(const Character& character) const;

    RegionTransitionDef transitionDef;
    /// By a world state, by a fight, or because it has fired.
    bool isLocked = false;
    /// Keeps a player who arrives inside it from leaving at once.
    bool isTemporarilyLocked = false;
};

}
