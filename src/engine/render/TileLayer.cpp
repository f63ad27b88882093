/*
 * Stores tiles row by row in one vector, with IndexOf turning a cell into a place relative to the
 * range's lower-left corner.
 */
#include "engine/render/TileLayer.h"

#include "engine/render/Sprite.h"

namespace Brindlecove::Engine {

// Goes from the cell back to the picture, so it undoes the flips in reverse order, the diagonal
// last. With flipX and flipDiagonal, corner (0, 0) becomes (1, 0) and then (1, 0) again.
Vec2 PicturePoint(const PlacedTile& tile, Vec2 corner) {
    const Vec2 point(tile.flipX ? 1 - corner.x : corner.x, tile.flipY ? 1 - corner.y : corner.y);
    // Tiled's diagonal runs from the upper left to the lower right.
    return tile.flipDiagonal ? Vec2(1 - point.y, 1 - point.x) : point;
}

TileLayer::TileLayer(CellRange range)
    : range(range), cells(static_cast<std::size_t>(range.Size().x) * range.Size().y) {}

const PlacedTile* TileLayer::Find(Cell cell) const {
    if (!range.Contains(cell))
        return nullptr;
    const PlacedTile& tile = cells[IndexOf(cell)];
    return tile.sprite ? &tile : nullptr;
}

void TileLayer::Set(Cell cell, PlacedTile tile) {
    if (!range.Contains(cell)) {
        if (!tile.sprite)
            return;
        // A new width or origin moves every index, so tiles are copied one by one: cell (0, 1) is
        // at 3 in three columns, but at 5 in five.
        TileLayer grown(range.IsEmpty() ? CellRange{cell, cell + 1}
                                        : CellRange{glm::min(range.min, cell), glm::max(range.max, cell + 1)});
        for (int y = range.min.y; y < range.max.y; ++y)
            for (int x = range.min.x; x < range.max.x; ++x)
                grown.cells[grown.IndexOf({x, y})] = cells[IndexOf({x, y})];
        *this = std::move(grown);
    }
    cells[IndexOf(cell)] = std::move(tile);
}

std::size_t TileLayer::IndexOf(Cell cell) const {
    return static_cast<std::size_t>(cell.y - range.min.y) * range.Size().x + (cell.x - range.min.x);
}

}
