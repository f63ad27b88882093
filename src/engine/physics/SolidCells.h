#pragma once

#include "engine/physics/ShapeList.h"

namespace Brindlecove::Engine {

class TilemapCollider2D;

/// The world boxes of the solid cells that a shape overlaps once each cell has grown by `margin`. Box2D knows only a
/// tilemap's outline, so this answers for its inside. Internal to the physics.
std::vector<Rect> SolidCellsUnder(const TilemapCollider2D& tilemap, const b2Shape& shape, const b2Transform& frame,
                                  float margin = 0);
/// Whether the shape overlaps any solid cell; it stops at the first that it finds.
bool IsOverAnySolidCell(const TilemapCollider2D& tilemap, const b2Shape& shape, const b2Transform& frame);

}
