#include "engine/render/Tilemap.h"

#include "engine/content/Fields.h"
#include "engine/content/Validator.h"
#include "engine/render/DrawList.h"

#include <array>

namespace Brindlecove::Engine {

namespace {

constexpr std::array<Vec2, 4> unitSquare{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr std::array squareTriangles{0, 1, 2, 0, 2, 3};

/// The point of the tile's picture that shows at a corner of its cell.
Vec2 PicturePoint(const PlacedTile& tile, Vec2 corner) {
    const Vec2 point(tile.flipX ? 1 - corner.x : corner.x, tile.flipY ? 1 - corner.y : corner.y);
    // Tiled's diagonal runs from the upper left to the lower right.
    return tile.flipDiagonal ? Vec2(1 - point.y, 1 - point.x) : point;
}

}

void Tilemap::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("map", map);
    fields("layer", layer);
    fields("color", color);
}

void Tilemap::Validate(Validator& validator) const {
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
    const Cell first(glm::clamp(glm::floor(view->min / cellSize), min, max));
    const Cell end(glm::clamp(glm::ceil(view->max / cellSize), min, max));

    const Sprite* lastSprite = nullptr;
    Picture picture;
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const PlacedTile* tile = cells.Find({x, y});
            if (!tile)
                continue;
            if (tile->sprite.Get() != lastSprite) {
                lastSprite = tile->sprite.Get();
                picture = list.PictureOf(*lastSprite, cellSize);
            }
            // Neighbours work out a shared corner from the same whole numbers, so not a pixel can fall between them.
            std::array<Vertex, 4> corners;
            for (std::size_t index = 0; index < corners.size(); ++index)
                corners[index] = {(Vec2(x, y) + unitSquare[index]) * cellSize, color,
                                  PicturePoint(*tile, unitSquare[index])};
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

Ref<Tile> Tilemap::GetTile(Cell cell) const {
    const PlacedTile* tile = Tiles().Find(cell);
    return tile ? tile->sprite : nullptr;
}

void Tilemap::SetTile(Cell cell, Ref<Tile> tile) {
    if (!tile && !HasTile(cell))
        return;
    Tiles().Set(cell, {tile});
    ++version;
}

void Tilemap::ClearAllTiles() {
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
    return glm::floor(Vec2(Owner().InverseTransformPoint(Vec3(world, Owner().Position().z))) / CellSize());
}

Vec3 Tilemap::CellToWorld(Cell cell) const {
    return Owner().TransformPoint(Vec3(Vec2(cell) * CellSize(), 0));
}

Vec3 Tilemap::CellCenterToWorld(Cell cell) const {
    return Owner().TransformPoint(Vec3((Vec2(cell) + 0.5f) * CellSize(), 0));
}

TileLayer& Tilemap::Tiles() const {
    if (!tiles) {
        const TileLayer* authored = map ? map->FindLayer(layer) : nullptr;
        tiles = authored ? *authored : TileLayer();
    }
    return *tiles;
}

}
