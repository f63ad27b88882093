#pragma once

#include "characters/movement/OpenList.h"
#include "engine/core/Component.h"

#include <vector>

namespace Brindlecove {

class AStarGrid;

/// Finds paths over the scene's grid by A* with Manhattan costs. A cell keeps the parent that first reached it, and of
/// equally promising cells the oldest is tried first. Every moving enemy searches every frame, so a search costs only
/// the cells that it visits and allocates only its result.
class AStarPathfinding : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The cells from the first step up to the goal or, when that cannot be reached, up to the cell nearest to it.
    /// Empty when there is no step to take or either point has no cell.
    std::vector<Node*> FindPath(Engine::Vec2 startPoint, Engine::Vec2 goalPoint);
    /// The cells after `start` up to `end`, by the parents that the latest search left.
    std::vector<Node*> MakePath(const Node& start, Node& end);
    Engine::Vec3 WorldPointFromNode(const Node& node) const;

    static int getManDistance(const Node& a, const Node& b);
    /// Merges two lists sorted by f, largest first; among equal f the collected cells stand before the open ones.
    static std::vector<Node*> mergeLists(const std::vector<Node*>& collected, const std::vector<Node*>& open);

    const std::vector<Node*>& Draw() const { return draw; }

    Engine::Ref<AStarGrid> grid;
    /// Keeps the latest path and draws it, for debugging.
    bool drawPath = false;

protected:
    void OnCreated() override;

private:
    Node& Search(Node& start, const Node& goal);

    std::vector<Node*> draw;
    // Kept between searches for their storage alone.
    OpenList open;
    std::vector<Node*> neighbors;
};

}
