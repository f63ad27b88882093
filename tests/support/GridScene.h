#pragma once

#include "characters/movement/AStarPathfinding.h"

namespace Brindlecove::Testing {

/// Makes a pathfinding grid of this size at the origin, without solid cells, and a pathfinder over it.
Engine::Ref<AStarPathfinding> MakePathfinder(Engine::Vec2 size, bool allowDiagonals = false);

}
