/*
 * Draws cell outlines for the grid and for the latest path, both looked up on the same object at
 * each draw. Either may be absent, in which case its part is skipped.
 */
#include "characters/movement/PathDebugView.h"

#include "characters/movement/AStarGrid.h"
#include "characters/movement/AStarPathfinding.h"
#include "engine/render/DrawList.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr Color green{0, 1, 0, 1};
constexpr Color red{1, 0, 0, 1};
constexpr float lineWidth = 0.03f;

void Outline(DrawList& list, const AStarGrid& grid, const Node& node, Color color) {
    // The node's world point is the centre of its cell, and the resolution is the length of its
    // side.
    const Rect cell = Rect::FromCenter(grid.WorldPointFromNode(node), Vec2(grid.resolution));
    if (!list.IsVisible(cell))
        return;
    // The four strips lie inside the cell, so neighbouring outlines do not cover each other. For a
    // cell from 0 to 1 the bottom strip spans y from 0 to 0.03.
    list.AddRect({cell.min, {cell.max.x, cell.min.y + lineWidth}}, color);
    list.AddRect({cell.min, {cell.min.x + lineWidth, cell.max.y}}, color);
    list.AddRect({{cell.min.x, cell.max.y - lineWidth}, cell.max}, color);
    list.AddRect({{cell.max.x - lineWidth, cell.min.y}, cell.max}, color);
}

}

void PathDebugView::AddTo(SceneObject& object) {
    if (!object.GetComponent<PathDebugView>())
        object.AddComponent<PathDebugView>()->sortingLayer = SortingLayer::Named("WorldUI");
}

void PathDebugView::Draw(DrawList& list) {
    list.SetTransform();
    if (const Ref<AStarGrid> grid = GetComponent<AStarGrid>(); grid && grid->showGrid) {
        for (const Node& node : grid->Nodes())
            Outline(list, *grid, node, node.isSolid ? green : Color::White());
    }
    // Comes after the grid so that the red lies over the outlines of the same cells.
    if (const Ref<AStarPathfinding> pathfinder = GetComponent<AStarPathfinding>(); pathfinder && pathfinder->grid) {
        for (const Node* node : pathfinder->Draw())
            Outline(list, *pathfinder->grid, *node, red);
    }
}

}
