#pragma once

#include "engine/render/Grid.h"

#include <vector>

namespace Brindlecove::Engine {

class Tilemap;

/// The closed outlines of a tilemap's painted cells, as the cell corners at which they turn. The solid lies on their
/// left, and cells that meet only at a corner are kept apart.
std::vector<std::vector<Cell>> TraceOutlines(const Tilemap& tilemap);

}
