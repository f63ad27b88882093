/*
 * Finds a walkable route between two world points with an A* search over the grid's cells. The
 * search leaves costs and parent links in the shared cells, and the path is read back from those
 * links before another search overwrites them. When the goal cannot be reached, the route leads to
 * the nearest cell that was found.
 */
#include "characters/movement/AStarPathfinding.h"

#include "characters/movement/AStarGrid.h"
#include "characters/movement/PathDebugView.h"
#include "engine/content/Fields.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <ranges>

namespace Brindlecove {

void AStarPathfinding::Describe(Engine::Fields& fields) {
    fields("grid", grid);
    fields("drawPath", drawPath);
}

void AStarPathfinding::OnCreated() {
    if (drawPath)
        PathDebugView::AddTo(Owner());
}

std::vector<Node*> AStarPathfinding::FindPath(Engine::Vec2 startPoint, Engine::Vec2 goalPoint) {
    Node* start = grid->NodeFromWorldPoint(startPoint);
    const Node* goal = grid->NodeFromWorldPoint(goalPoint);
    if (!start || !goal)
        return {};
    return MakePath(*start, Search(*start, *goal));
}

Node& AStarPathfinding::Search(Node& start, const Node& goal) {
    AStarGrid& cells = *grid;
    const std::uint32_t search = cells.BeginSearch();
    start.reachedBy = search;
    // The start is not tested for being solid, so a walker standing in a blocked cell can still
    // leave it.
    start.gCost = 0;
    start.hCost = getManDistance(start, goal);

    open.Reset(start, cells.Nodes().size());
    Node* nearest = &start;
    while (Node* node = open.Pop()) {
        // Nearest is by remaining distance, and the earliest cell wins a tie. A solid goal is
        // never entered, so the search then runs out and this cell becomes the end.
        if (node->hCost < nearest->hCost)
            nearest = node;
        if (node == &goal)
            break;

        cells.GetNeighboringNodes(*node, neighbors);
        // Last first, so that a diagonal wins a tie with the two straight steps that it spares.
        for (Node* neighbor : neighbors | std::views::reverse) {
            if (neighbor->isSolid || neighbor->reachedBy == search)
                continue;
            neighbor->reachedBy = search;
            neighbor->parent = node;
            // A diagonal step counts 2, as much as the two straight steps it replaces.
            neighbor->gCost = node->gCost + getManDistance(*node, *neighbor);
            neighbor->hCost = getManDistance(*neighbor, goal);
            open.Push(*neighbor);
        }
    }
    return *nearest;
}

std::vector<Node*> AStarPathfinding::MakePath(const Node& start, Node& end) {
    size_t length = 0;
    // Stops at the start, whose own parent may be left from an earlier search. The start is not
    // part of the path: start, A, B gives A, B, and a search that ends where it began gives an
    // empty path.
    for (const Node* node = &end; node && node != &start; node = node->parent)
        ++length;

    std::vector<Node*> path(length);
    Node* node = &end;
    for (Node*& step : path | std::views::reverse)
        step = std::exchange(node, node->parent);
    if (drawPath)
        draw = path;
    return path;
}

Engine::Vec3 AStarPathfinding::WorldPointFromNode(const Node& node) const {
    return grid->WorldPointFromNode(node);
}

int AStarPathfinding::getManDistance(const Node& a, const Node& b) {
    return std::abs(a.posX - b.posX) + std::abs(a.posY - b.posY);
}

std::vector<Node*> AStarPathfinding::mergeLists(const std::vector<Node*>& collected, const std::vector<Node*>& open) {
    std::vector<Node*> merged(collected.size() + open.size());
    // Both lists must already be sorted from high to low total cost: 9, 5 and 7 merge into 9, 7,
    // 5.
    std::ranges::merge(collected, open, merged.begin(), std::greater(), &Node::fCost, &Node::fCost);
    return merged;
}

}
