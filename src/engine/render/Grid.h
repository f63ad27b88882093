#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {

/// A column and a row, counted to the right and upward.
using Cell = Vec2i;

/// Divides its object's plane into cells, for the tilemaps on and below it. Cell (0, 0) has its lower-left corner at
/// the origin.
class Grid : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 cellSize{1};
};

}
