#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Grid.h"

#include <array>
#include <cstdint>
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

/// What a tile shows near a corner of its cell, as its tileset names it: nothing there, ground that can be walked on,
/// or wall or water, which look as if they block the way.
enum class Ground : std::uint8_t { None, Open, Wall, Water };

/// A tile's ground at the corners of its cell: lower left, lower right, upper right, upper left.
using CornerGrounds = std::array<Ground, 4>;

/// What one cell shows. The flips are Tiled's: the diagonal one swaps the picture's axes and is applied first.
struct PlacedTile {
    Ref<Sprite> sprite;
    bool flipX = false;
    bool flipY = false;
    bool flipDiagonal = false;
    /// At the cell's corners, with the flips applied.
    CornerGrounds ground{};
};

/// The corners of a cell, in the order of `CornerGrounds`.
constexpr std::array<Vec2, 4> cellCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

/// The point of the tile's picture that shows at a corner of its cell, both from (0, 0) at the lower left to (1, 1).
Vec2 PicturePoint(const PlacedTile& tile, Vec2 corner);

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
