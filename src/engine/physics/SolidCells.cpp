/*
 * Finds which painted tiles a Box2D shape lies on by turning the shape's bounds into a range of
 * cells and testing one box for each tile in that range. Both public functions run the same
 * visitor and differ in their callback: one gathers boxes and returns true to go on, the other
 * returns false to end the search at the first hit. Without a tilemap, both report nothing.
 */
#include "engine/physics/SolidCells.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/render/Tilemap.h"

namespace Brindlecove::Engine {
namespace {

/// Visits the world boxes of the solid cells that a shape overlaps once each cell has grown by `margin`, until the
/// visit asks to stop.
template <class Visit>
void VisitSolidCellsUnder(const TilemapCollider2D& tilemap, const b2Shape& shape, const b2Transform& frame,
                          float margin, Visit visit) {
    const Tilemap* tiles = tilemap.Tiles();
    // A chain has a child for each edge, while the calls below ask for child 0 alone.
    if (!tiles || shape.GetType() == b2Shape::e_chain)
        return;
    const Placement placement = Placement::Of(tilemap.Owner().LocalToWorld());
    const Vec2 origin = placement(tilemap.Offset());
    // The stride keeps its sign, so a mirrored object has a negative one. Taking a single
    // component of each axis works because the object is not rotated.
    const Vec2 stride = tiles->CellSize() * Vec2(placement.xAxis.x, placement.yAxis.y);
    // A scale or cell size of zero would make the divisions below meaningless.
    if (stride.x == 0 || stride.y == 0)
        return;

    b2AABB reach;
    shape.ComputeAABB(&reach, frame, 0);
    const Vec2 corner = (FromBox2D(reach.lowerBound) - margin - origin) / stride;
    const Vec2 oppositeCorner = (FromBox2D(reach.upperBound) + margin - origin) / stride;
    const CellRange painted = tiles->CellBounds();
    // A negative stride swaps the corners: with origin 0, stride -1 and bounds from 2 to 3, they
    // become -2 and -3, so the smaller must be picked here. Clamping to the painted bounds, whose
    // `max` is exclusive, keeps the loops short; a shape wholly outside leaves `last` below
    // `first`, and they do not run.
    const Cell first = glm::max(Cell(glm::floor(glm::min(corner, oppositeCorner))), painted.min);
    const Cell last = glm::min(Cell(glm::floor(glm::max(corner, oppositeCorner))), painted.max - 1);

    const Vec2 halfSize = glm::abs(stride) / 2.0f;
    b2PolygonShape box;
    box.SetAsBox(halfSize.x + margin, halfSize.y + margin);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (!tiles->HasTile({x, y}))
                continue;
            const Vec2 center = origin + (Vec2(x, y) + 0.5f) * stride;
            // The grown box decides the overlap, but the visitor gets the cell at its true size.
            if (b2TestOverlap(&shape, 0, &box, 0, frame, b2Transform(ToBox2D(center), b2Rot(0))) &&
                !visit(Rect{center - halfSize, center + halfSize}))
                return;
        }
    }
}

}

std::vector<Rect> SolidCellsUnder(const TilemapCollider2D& tilemap, const b2Shape& shape, const b2Transform& frame,
                                  float margin) {
    std::vector<Rect> cells;
    VisitSolidCellsUnder(tilemap, shape, frame, margin, [&cells](const Rect& cell) {
        cells.push_back(cell);
        return true;
    });
    return cells;
}

bool IsOverAnySolidCell(const TilemapCollider2D& tilemap, const b2Shape& shape, const b2Transform& frame) {
    bool found = false;
    VisitSolidCellsUnder(tilemap, shape, frame, 0, [&found](const Rect&) {
        found = true;
        return false;
    });
    return found;
}

}
