#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Brindlecove::Engine {

/// How far it is, on the screen, from one box to another in one of the four directions; none when the other does not
/// lie that way. Menus move their focus, and a steered software cursor jumps, to the box that costs least.
std::optional<float> CostOfMove(const Rect& from, const Rect& to, Vec2 direction);

}
