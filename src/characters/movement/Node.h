#pragma once

#include <cstdint>

namespace Brindlecove {

/// One cell of the pathfinding grid. All searches share it, so its costs and parent are those of the latest search that
/// reached it.
struct Node {
    Node(bool isSolid, int posX, int posY) : isSolid(isSolid), posX(posX), posY(posY) {}

    int fCost() const { return gCost + hCost; }

    bool isSolid;
    /// The column and row, from the lower-left corner.
    int posX;
    int posY;
    /// The cost from the search's start.
    int gCost = 0;
    /// The Manhattan distance to the search's goal.
    int hCost = 0;
    /// The number of the latest search that reached the cell, which spares each search from clearing the grid.
    std::uint32_t reachedBy = 0;
    Node* parent = nullptr;
};

}
