#pragma once

#include "characters/entities/Entity.h"

namespace Brindlecove {

/// The boss's floating body, which cannot be hurt while either of its arms stands.
class BossBody : public Entity {
public:
    // The grid cells that it keeps clear of at each edge of the arena.
    int arenaMarginTilesLeft = 1;
    int arenaMarginTilesRight = 1;
    int arenaMarginTilesTop = 2;
    int arenaMarginTilesBottom = 3;
    /// The marker over which it dies.
    std::string defeatPositionMarker;
    Engine::Event<> onBossDestroyed;
};

}
