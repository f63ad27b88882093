#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Grid.h"

#include <vector>

namespace Brindlecove::Engine {

class Sprite;

/// The cells from `min` up to, but not including, `max`.
struct CellRange {
    Cell min{0};
    Cell max{0};

    Cell Size() const { return max - min; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Cell cell) const { return cell.x >= min.x && cell.x < max.x && cell.y >= min.y && cell.y < max.y; }
};

/// What one cell shows. The flips are Tiled's: the diagonal one swaps the picture's axes and is applied first.
struct PlacedTile {
    Ref<Sprite> sprite;
    bool flipX = false;
    bool flipY = false;
    bool flipDiagonal = false;
};

/// A rectangle of cells that grows to hold whatever is put into it.
class TileLayer {
public:
    TileLayer() = default;
    explicit TileLayer(CellRange range);

    const CellRange& Range() const { return range; }
    /// Null for an empty cell.
    const PlacedTile* Find(Cell cell) const;
    void Set(Cell cell, PlacedTile tile);

private:
    std::size_t IndexOf(Cell cell) const;

    CellRange range;
    std::vector<PlacedTile> cells;
};

}
