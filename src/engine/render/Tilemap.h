#pragma once

#include "engine/core/Color.h"
#include "engine/render/Grid.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TiledMap.h"

#include <optional>

namespace Brindlecove::Engine {

/// A tile is its picture, stretched over the cell: a field that names one holds the path of an SVG file.
using Tile = Sprite;

/// A grid of tiles that starts as one layer of a Tiled map, or empty, and can be painted. The map's lower-left corner
/// is cell (0, 0), at the object's origin. Disabling the component only hides it: the tiles can still be read and
/// painted.
class Tilemap : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Validate(Validator& validator) const override;
    void Draw(DrawList& list) override;
    Rect Bounds() const override;

    /// Whether the map's layer could not be read: the map's own check has said why.
    bool HasFaultyLayer() const { return map && map->IsFaulty(layer); }
    bool HasTile(Cell cell) const;
    Ref<Tile> GetTile(Cell cell) const;
    /// What the tile there shows at the cell's corners, as its tileset says; all `Ground::None` for a painted tile.
    CornerGrounds GroundAt(Cell cell) const;
    /// Paints any cell, also outside `CellBounds`. None clears it.
    void SetTile(Cell cell, Ref<Tile> tile);
    void ClearAllTiles();
    /// A range that holds every tile.
    CellRange CellBounds() const;
    /// Changes whenever a tile does, so that a collider can tell when to follow.
    unsigned Version() const { return version; }

    /// A cell's size in the object's own space: that of the nearest `Grid` on or above it, else one unit.
    Vec2 CellSize() const;
    Cell WorldToCell(Vec2 world) const;
    /// The cell's lower-left corner.
    Vec3 CellToWorld(Cell cell) const;
    Vec3 CellCenterToWorld(Cell cell) const;
    /// "row 5, columns 4 to 6; row 6, column 4", rows as Tiled counts them, from the top of the map.
    std::string CellList(const std::vector<Cell>& cells) const;

    Ref<TiledMap> map;
    std::string layer;
    Color color;

private:
    TileLayer& Tiles() const;

    // Copied from the map on first use, which may come before this component's own hooks.
    mutable std::optional<TileLayer> tiles;
    unsigned version = 0;
};

}
