/*
 * Gives Box2D the traced outline of the painted cells as closed loops, and answers point queries
 * from the tilemap itself. Outlines stay in the object's own space with the offset added, so a
 * point has to be brought into that space, and the offset taken off, before its cell is looked up.
 */
#include "engine/physics/TilemapCollider2D.h"

#include "engine/content/Fields.h"
#include "engine/physics/CellOutlines.h"
#include "engine/physics/ShapeList.h"
#include "engine/render/Tilemap.h"

namespace Brindlecove::Engine {

void TilemapCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields("usedByComposite", usedByComposite);
}

const Tilemap* TilemapCollider2D::Tiles() const {
    // Looked up on first use and kept. While the object has no `Tilemap`, each call looks again.
    if (!tilemap)
        tilemap = GetComponent<Tilemap>();
    return tilemap.Get();
}

std::vector<std::vector<Vec2>> TilemapCollider2D::Outlines() const {
    if (!Tiles())
        return {};
    const Vec2 cellSize = Tiles()->CellSize();
    std::vector<std::vector<Vec2>> outlines;
    for (const std::vector<Cell>& corners : TraceOutlines(*Tiles())) {
        std::vector<Vec2>& outline = outlines.emplace_back();
        for (const Cell& corner : corners)
            outline.push_back(Offset() + Vec2(corner) * cellSize);
    }
    return outlines;
}

void TilemapCollider2D::AddShapes(ShapeList& shapes) const {
    for (const std::vector<Vec2>& outline : Outlines())
        shapes.AddLoop(outline);
}

bool TilemapCollider2D::OverlapPoint(Vec2 point) const {
    if (!Tiles())
        return false;
    const Vec2 local = Vec2(Owner().InverseTransformPoint(Vec3(point, Owner().Position().z))) - Offset();
    // Rounding must go down, not towards zero: with cells of size 1, a local x of -0.5 lies in
    // cell -1, not 0.
    return Tiles()->HasTile(Cell(glm::floor(local / Tiles()->CellSize())));
}

}
