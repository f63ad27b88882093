#pragma once

#include "characters/movement/Node.h"
#include "engine/core/Component.h"

#include <unordered_set>
#include <vector>

namespace Brindlecove {

namespace Engine {
class Collider2D;
class EdgeCollider2D;
class Template;
class Tilemap;
}

class PathfindingObstacle;

/// Divides a rectangle of a world scene, whose lower-left corner is this object's position, into solid and free cells,
/// and walls it in. Cells are solid under the collision tilemap, under obstacles, and along the edge of a fight's view.
class AStarGrid : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    int GridX() const { return gridX; }
    int GridY() const { return gridY; }
    const std::vector<Node>& Nodes() const { return nodes; }
    /// Null outside the grid.
    Node* NodeAt(int x, int y);

    /// A point left of or below the rectangle falls into the first column or row. One on or beyond the right or top
    /// edge has no cell.
    Node* NodeFromWorldPoint(Engine::Vec2 point);
    /// The cell's centre.
    Engine::Vec3 WorldPointFromNode(const Node& node) const;
    Engine::Vec3 WorldPointFromNode(int x, int y) const;
    bool IsPointInsideGrid(Engine::Vec2 point) const;

    /// Left, right, down and up, solid or not; then the diagonals, when allowed, that cut no solid corner.
    std::vector<Node*> GetNeighboringNodes(const Node& node);
    /// The same into a list of the caller's, whose storage is reused.
    void GetNeighboringNodes(const Node& node, std::vector<Node*>& neighbors);
    /// A number for `Node::reachedBy` that no cell holds yet.
    std::uint32_t BeginSearch();

    void StampObstacleInGrid(const PathfindingObstacle& obstacle, bool isSolid);
    /// Sets the cells under the collider to `isSolid`; those that were not so already are added to `changed`.
    void StampColliderInGrid(const Engine::Collider2D& collider, bool isSolid, std::vector<Node*>& changed);
    /// Frees the cells of `nodesModified`, then takes the free cells along the edge and lists them there.
    void ApplyCombatCameraObstacle(const Engine::EdgeCollider2D& edge, std::unordered_set<Node*>& nodesModified);

    Engine::Ref<Engine::Tilemap> collidableMap;
    Engine::Vec2 gridWorldSize{0};
    /// The side of a cell in world units.
    float resolution = 1;
    bool allowDiagonals = false;
    /// Draws the cells, for debugging.
    bool showGrid = false;
    /// A unit-sized wall.
    Engine::Ref<Engine::Template> invisibleBorderTemplate;

protected:
    void OnCreated() override;

private:
    void CreateNodes();
    void CreateWalls();
    /// The point's column and row, before rounding down.
    Engine::Vec2 ToGridSpace(Engine::Vec2 point) const;

    /// Row by row from the bottom. Never resized once built, so pointers to cells last as long as the grid.
    std::vector<Node> nodes;
    int gridX = 0;
    int gridY = 0;
    /// Half a cell.
    float offset = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> walls;
    std::uint32_t searchCount = 0;
};

}
