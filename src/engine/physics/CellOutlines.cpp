#include "engine/physics/CellOutlines.h"

#include "engine/render/Tilemap.h"

namespace Brindlecove::Engine {
namespace {

constexpr Cell rightwards{1, 0};

Cell TurnedLeft(Cell heading) {
    return {-heading.y, heading.x};
}

/// The cell on the left of the side that leaves a corner with this heading.
Cell CellOnLeft(Cell corner, Cell heading) {
    return corner + glm::min(heading + TurnedLeft(heading), Cell(0));
}

}

std::vector<std::vector<Cell>> TraceOutlines(const Tilemap& tilemap) {
    const CellRange range = tilemap.CellBounds();
    if (range.IsEmpty())
        return {};

    // Every outline runs along the underside of some cell, so those are the only sides to start from and to tick off.
    std::vector<bool> undersideTraced(range.Size().x * range.Size().y);
    const auto traced = [&](Cell cell) {
        return undersideTraced[(cell.y - range.min.y) * range.Size().x + cell.x - range.min.x];
    };

    const auto trace = [&](Cell start) {
        std::vector<Cell> corners;
        Cell corner = start;
        Cell heading = rightwards;
        do {
            if (heading == rightwards)
                traced(corner) = true;
            corner += heading;
            const Cell left = TurnedLeft(heading);
            const bool solidAheadLeft = tilemap.HasTile(CellOnLeft(corner, heading));
            if (solidAheadLeft && !tilemap.HasTile(CellOnLeft(corner, -left)))
                continue;
            corners.push_back(corner);
            heading = solidAheadLeft ? -left : left;
        } while (corner != start || heading != rightwards);
        return corners;
    };

    std::vector<std::vector<Cell>> outlines;
    for (int y = range.min.y; y < range.max.y; ++y) {
        for (int x = range.min.x; x < range.max.x; ++x) {
            if (tilemap.HasTile({x, y}) && !tilemap.HasTile({x, y - 1}) && !traced({x, y}))
                outlines.push_back(trace({x, y}));
        }
    }
    return outlines;
}

}
