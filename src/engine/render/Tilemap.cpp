/*
 * Draws, measures and paints a grid of tiles held as this component's own layer. Reading and
 * painting go through Tiles, which copies the map's layer on first use; a later change of map or
 * layer does not reach the cells. Painting leaves the map alone and raises the version. CellSize
 * links cells to the object's space, and the owner's transform links that to the world.
 */
#include "engine/render/Tilemap.h"

#include "engine/content/Fields.h"
#include "engine/content/Validator.h"
#include "engine/render/DrawList.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>

namespace Brindlecove::Engine {

namespace {

// Two triangles over cellCorners, sharing the diagonal from lower left to upper right.
constexpr std::array squareTriangles{0, 1, 2, 0, 2, 3};

}

void Tilemap::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("map", map);
    fields("layer", layer);
    fields("color", color);
}

void Tilemap::Validate(Validator& validator) const {
    // Asks the map and not Tiles, so that checking does not make the copy.
    if (map && !map->FindLayer(layer) && !HasFaultyLayer())
        validator.Fail(map->Path() + " has no tile layer \"" + layer + "\"");
}

void Tilemap::Draw(DrawList& list) {
    const std::optional<Rect> view = list.VisibleArea();
    if (!view || color.a <= 0)
        return;

    const TileLayer& cells = Tiles();
    const Vec2 cellSize = CellSize();
    const Vec2 min(cells.Range().min);
    const Vec2 max(cells.Range().max);
    // Floor and ceil keep cells that are partly in view. With cells 0 to 5 of size 1 and a view
    // from 2.3 to 7.2, columns 2 to 4 are drawn; a view wholly to one side gives an empty loop.
    // Clamping before the conversion also keeps huge views within an int.
    const Cell first(glm::clamp(glm::floor(view->min / cellSize), min, max));
    const Cell end(glm::clamp(glm::ceil(view->max / cellSize), min, max));

    const Sprite* lastSprite = nullptr;
    Picture picture;
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const PlacedTile* tile = cells.Find({x, y});
            if (!tile)
                continue;
            // Fetches the picture only when the sprite changes, which spares runs of equal tiles.
            // Find returns only tiles with a sprite, so the first one always differs from null.
            if (tile->sprite.Get() != lastSprite) {
                lastSprite = tile->sprite.Get();
                picture = list.PictureOf(*lastSprite, cellSize);
            }
            // Neighbours work out a shared corner from the same whole numbers, so not a pixel can fall between them.
            std::array<Vertex, 4> corners;
            for (std::size_t index = 0; index < corners.size(); ++index)
                corners[index] = {(Vec2(x, y) + cellCorners[index]) * cellSize, color,
                                  PicturePoint(*tile, cellCorners[index])};
            list.AddTriangles(picture, corners, squareTriangles);
        }
    }
}

Rect Tilemap::Bounds() const {
    const CellRange range = CellBounds();
    return WorldBox(Rect{Vec2(range.min) * CellSize(), Vec2(range.max) * CellSize()});
}

bool Tilemap::HasTile(Cell cell) const {
    return Tiles().Find(cell) != nullptr;
}

CornerGrounds Tilemap::GroundAt(Cell cell) const {
    const PlacedTile* tile = Tiles().Find(cell);
    return tile ? tile->ground : CornerGrounds{};
}

Ref<Tile> Tilemap::GetTile(Cell cell) const {
    const PlacedTile* tile = Tiles().Find(cell);
    return tile ? tile->sprite : nullptr;
}

void Tilemap::SetTile(Cell cell, Ref<Tile> tile) {
    // Clearing an empty cell changes nothing, so the version stays and followers have no work.
    if (!tile && !HasTile(cell))
        return;
    Tiles().Set(cell, {tile});
    ++version;
}

void Tilemap::ClearAllTiles() {
    // An empty layer, not a reset: without a value, Tiles would copy the map's layer again.
    tiles.emplace();
    ++version;
}

CellRange Tilemap::CellBounds() const {
    return Tiles().Range();
}

Vec2 Tilemap::CellSize() const {
    const Ref<Grid> grid = Owner().GetComponentInParent<Grid>();
    return grid ? grid->cellSize : Vec2(1);
}

Cell Tilemap::WorldToCell(Vec2 world) const {
    // Floor, not a cast, as a cast rounds towards zero: -0.5 belongs to cell -1, not 0.
    return glm::floor(Vec2(Owner().InverseTransformPoint(Vec3(world, Owner().Position().z))) / CellSize());
}

Vec3 Tilemap::CellToWorld(Cell cell) const {
    return Owner().TransformPoint(Vec3(Vec2(cell) * CellSize(), 0));
}

Vec3 Tilemap::CellCenterToWorld(Cell cell) const {
    return Owner().TransformPoint(Vec3((Vec2(cell) + 0.5f) * CellSize(), 0));
}

std::string Tilemap::CellList(const std::vector<Cell>& cells) const {
    const int height = CellBounds().max.y;
    std::map<int, std::vector<int>> rows;
    // Counts rows down from the top of CellBounds: with max.y at 10, a cell at y 4 is in row 5.
    // The map keeps the rows in order.
    for (const Cell& cell : cells)
        rows[height - 1 - cell.y].push_back(cell.x);
    std::string text;
    for (auto& [row, columns] : rows) {
        std::ranges::sort(columns);
        // Relies on each cell being listed once. Columns 4, 5 and 6 span three and are three, so
        // they are a run; 4 and 6 span three but are two, so they are listed singly.
        const bool isRun = columns.back() - columns.front() + 1 == std::ssize(columns);
        std::string list;
        if (columns.size() == 1)
            list = fmt::format("column {}", columns.front());
        else if (isRun)
            list = fmt::format("columns {} to {}", columns.front(), columns.back());
        else
            for (const int column : columns)
                list += fmt::format("{}{}", list.empty() ? "columns " : ", ", column);
        text += fmt::format("{}row {}, {}", text.empty() ? "" : "; ", row, list);
    }
    return text;
}

// Const, so that readers such as Bounds can make the copy too. No map, or no such layer in it,
// gives an empty layer that can still be painted.
TileLayer& Tilemap::Tiles() const {
    if (!tiles) {
        const TileLayer* authored = map ? map->FindLayer(layer) : nullptr;
        tiles = authored ? *authored : TileLayer();
    }
    return *tiles;
}

}
