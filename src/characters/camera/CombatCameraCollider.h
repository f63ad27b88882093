#pragma once

#include "engine/core/Component.h"

#include <unordered_set>

namespace Brindlecove::Engine {
class EdgeCollider2D;
}

namespace Brindlecove {

class AStarGrid;

struct Node;

/// Fences a fight in along the edge of the view, for bodies and for paths. The fence is open while the player is
/// outside it.
class CombatCameraCollider : public Engine::Component {
public:
    const Engine::Ref<AStarGrid>& Pathfinder() const { return pathfinder; }
    void SetPathfinder(const Engine::Ref<AStarGrid>& grid) { pathfinder = grid; }
    /// Whether paths may cross the fence.
    bool NoPathfindingObstacle() const { return noPathfindingObstacle; }
    void SetNoPathfindingObstacle(bool value) { noPathfindingObstacle = value; }
    /// The cells that the fence has made solid.
    const std::unordered_set<Node*>& NodesModified() const { return nodesModified; }

protected:
    void OnBegin() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    void FreeNodes();

    Engine::Ref<Engine::EdgeCollider2D> edgeCollider;
    Engine::Ref<AStarGrid> pathfinder;
    bool noPathfindingObstacle = false;
    std::unordered_set<Node*> nodesModified;
};

}
