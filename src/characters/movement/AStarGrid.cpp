/*
 * Builds the map of solid and free cells that path searches run on, and keeps it current. On
 * creation the cells are first filled from the collision tilemap, then walls go up around the
 * rectangle, and then the obstacles found are stamped in. Later stamps and the fight camera's edge
 * change the same solid flags, so the next search sees them without a rebuild. World points become
 * cells through one shared conversion, which the lookups and stamps rely on. Validation compares
 * the rectangle and the scenery with the tilemap.
 */
#include "characters/movement/AStarGrid.h"

#include "characters/movement/PathDebugView.h"
#include "characters/movement/PathfindingObstacle.h"
#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/render/Tilemap.h"

namespace Brindlecove {

using namespace Engine;

namespace {

/// How far inside a cell its corners are tested, so that an obstacle which only borders on it does not take it.
constexpr float cornerInset = 0.05f;
constexpr float wallThickness = 1;
/// How far a grid may fall short of its map's edge, for the rounding of positions.
constexpr float edgeTolerance = 0.01f;

/// The cells whose centres a solid piece covers, or the one under its centre when it covers none.
std::vector<Cell> CellsUnder(const Tilemap& collision, const Rect& bounds) {
    const Cell low = collision.WorldToCell(bounds.min);
    const Cell high = collision.WorldToCell(bounds.max);
    std::vector<Cell> cells;
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            if (bounds.Contains(Vec2(collision.CellCenterToWorld({x, y}))))
                cells.emplace_back(x, y);
        }
    }
    // A thin piece can lie between centres: with cells of side 1 starting at 0, a post from x =
    // 0.6 to 0.9 misses the centre at 0.5, yet it still has to count for one cell.
    if (cells.empty())
        cells.push_back(collision.WorldToCell(bounds.Center()));
    return cells;
}

/// A fixed part of the region's look that blocks walkers, where the collision map is bare: paths would run through it.
void CheckScenery(Validator& validator, const Tilemap& collision) {
    // The region is looked up two levels above the tilemap; with fewer levels there is no scenery
    // to compare, and the check ends.
    const Ref<SceneObject> grid = collision.Owner().Parent();
    const Ref<SceneObject> region = grid ? grid->Parent() : nullptr;
    if (!region)
        return;
    for (const Ref<Collider2D>& collider : region->GetComponentsInChildren<Collider2D>()) {
        if (collider->IsTrigger() || collider.As<TilemapCollider2D>() ||
            collider->Owner().Layer() != LayerNamed("Obstacles"))
            continue;
        std::vector<Cell> bare = CellsUnder(collision, collider->Bounds());
        std::erase_if(bare, [&collision](Cell cell) { return collision.HasTile(cell); });
        if (!bare.empty())
            validator.Fail(fmt::format("{} stands in the way, but the Collision layer of {} is bare under it, so "
                                       "paths run through it: paint {} (Tiled counts rows from the top)",
                                       collider->Owner().Path(), collision.map->Path(), collision.CellList(bare)));
    }
}

}

void AStarGrid::Describe(Fields& fields) {
    fields("collidableMap", collidableMap);
    fields("gridWorldSize", gridWorldSize);
    fields("resolution", resolution);
    fields("allowDiagonals", allowDiagonals);
    fields("showGrid", showGrid);
    fields("invisibleBorderTemplate", invisibleBorderTemplate);
}

void AStarGrid::Validate(Validator& validator) const {
    validator.Require(resolution > 0, "a grid's resolution must be above 0");
    validator.Require(static_cast<bool>(invisibleBorderTemplate), "a grid needs a template for its walls");
    // The checks below measure against the map, so a grid without a usable one is held only to the
    // two rules above.
    if (!collidableMap || !collidableMap->map || collidableMap->HasFaultyLayer())
        return;
    const Rect map = collidableMap->Bounds();
    const Rect grid{Vec2(Owner().Position()), Vec2(Owner().Position()) + gridWorldSize};
    const bool covers = glm::all(glm::lessThanEqual(grid.min, map.min + edgeTolerance)) &&
                        glm::all(glm::greaterThanEqual(grid.max, map.max - edgeTolerance));
    CheckScenery(validator, *collidableMap);
    validator.Require(covers,
                      fmt::format("gridWorldSize [{}, {}] leaves out part of {}, which spans [{}, {}] to [{}, {}]: "
                                  "make it [{}, {}], or walkers and paths stop short of the map's edge",
                                  gridWorldSize.x, gridWorldSize.y, collidableMap->map->Path(), map.min.x, map.min.y,
                                  map.max.x, map.max.y, map.max.x - grid.min.x, map.max.y - grid.min.y));
}

void AStarGrid::OnCreated() {
    // Disabling comes before the cells are built, which still read the tiles: the map serves here
    // as data.
    if (collidableMap)
        collidableMap->SetEnabled(false);
    CreateNodes();
    CreateWalls();
    for (const Ref<PathfindingObstacle>& obstacle : FindComponents<PathfindingObstacle>())
        StampObstacleInGrid(*obstacle, true);
    if (showGrid)
        PathDebugView::AddTo(Owner());
}

void AStarGrid::CreateNodes() {
    // The counts are rounded to whole cells: 10.3 units at a resolution of 1 give 10 columns. A
    // negative size gives 0, hence a grid without cells.
    gridX = std::max(RoundToInt(gridWorldSize.x / resolution), 0);
    gridY = std::max(RoundToInt(gridWorldSize.y / resolution), 0);
    offset = resolution / 2;
    nodes.reserve(static_cast<std::size_t>(gridX) * gridY);
    // Rows are the outer loop because the lookup by column and row computes its index from this
    // order.
    for (int y = 0; y < gridY; ++y) {
        for (int x = 0; x < gridX; ++x) {
            const bool isSolid =
                collidableMap && collidableMap->HasTile(collidableMap->WorldToCell(WorldPointFromNode(x, y)));
            nodes.emplace_back(isSolid, x, y);
        }
    }
}

void AStarGrid::CreateWalls() {
    const Ref<SceneObject> borders = CreateObject("Borders");
    const auto addWall = [&](Vec2 position, Vec2 size) {
        const Ref<SceneObject> wall =
            walls.emplace_back(Instantiate(invisibleBorderTemplate, Vec3(position, 0), borders));
        wall->SetLocalScale(Vec3(size, 1));
        wall->SetLayer(LayerNamed("Obstacles"));
    };
    const float width = gridWorldSize.x;
    const float height = gridWorldSize.y;
    // Each wall lies just outside the rectangle. For a grid of 20 by 10 the left one is centred at
    // (-0.5, 5) and is 1 by 10, so its inner face is at x = 0 and takes no room from the cells.
    addWall({-wallThickness / 2, height / 2}, {wallThickness, height});
    addWall({width / 2, height + wallThickness / 2}, {width, wallThickness});
    addWall({width + wallThickness / 2, height / 2}, {wallThickness, height});
    addWall({width / 2, -wallThickness / 2}, {width, wallThickness});
}

Node* AStarGrid::NodeAt(int x, int y) {
    const bool exists = x >= 0 && x < gridX && y >= 0 && y < gridY;
    // With 20 columns, column 3 of row 2 is at index 2 * 20 + 3 = 43. The range check must cover x
    // too, or column 20 would silently become column 0 of the next row.
    return exists ? &nodes[static_cast<std::size_t>(y) * gridX + x] : nullptr;
}

Vec2 AStarGrid::ToGridSpace(Vec2 point) const {
    // Multiplied before dividing, so that a point on a cell's edge is not rounded into the cell before it.
    return (point - Owner().Position2D()) * Vec2(gridX, gridY) / gridWorldSize;
}

Node* AStarGrid::NodeFromWorldPoint(Vec2 point) {
    const Vec2 cell = ToGridSpace(point);
    // Negated so that NaN, for which every comparison is false, also ends here instead of reaching
    // the rounding; a grid of size 0 can produce it by dividing 0 by 0.
    if (!(cell.x < gridX && cell.y < gridY))
        return nullptr;
    return NodeAt(FloorToInt(std::max(cell.x, 0.f)), FloorToInt(std::max(cell.y, 0.f)));
}

Vec3 AStarGrid::WorldPointFromNode(const Node& node) const {
    return WorldPointFromNode(node.posX, node.posY);
}

Vec3 AStarGrid::WorldPointFromNode(int x, int y) const {
    // Half a cell is added to reach the centre: at a resolution of 0.5, column 3 of row 2 lies
    // (1.75, 1.25) from the corner.
    return Owner().Position() + Vec3((Vec2(x, y) + 0.5f) * resolution, 0);
}

bool AStarGrid::IsPointInsideGrid(Vec2 point) const {
    // Stricter than the lookup of a cell: a point left of or below the rectangle is outside here,
    // though the lookup still gives it a cell.
    const Vec2 cell = ToGridSpace(point);
    return cell.x >= 0 && cell.x < gridX && cell.y >= 0 && cell.y < gridY;
}

std::vector<Node*> AStarGrid::GetNeighboringNodes(const Node& node) {
    std::vector<Node*> neighbors;
    GetNeighboringNodes(node, neighbors);
    return neighbors;
}

void AStarGrid::GetNeighboringNodes(const Node& node, std::vector<Node*>& neighbors) {
    Node* left = NodeAt(node.posX - 1, node.posY);
    Node* right = NodeAt(node.posX + 1, node.posY);
    Node* down = NodeAt(node.posX, node.posY - 1);
    Node* up = NodeAt(node.posX, node.posY + 1);

    neighbors.clear();
    // The order matters to the path search, which walks this list backwards to settle ties.
    for (Node* side : {left, right, down, up}) {
        if (side)
            neighbors.push_back(side);
    }
    if (!allowDiagonals)
        return;
    for (const Node* across : {left, right}) {
        for (const Node* along : {down, up}) {
            // Both straight neighbours must be free, or a walker would clip a corner. As both
            // exist, the diagonal cell does too, so no null is added; it may itself be solid.
            if (across && along && !across->isSolid && !along->isSolid)
                neighbors.push_back(NodeAt(across->posX, along->posY));
        }
    }
}

std::uint32_t AStarGrid::BeginSearch() {
    // A new number makes the marks of earlier searches stale without touching the cells. When the
    // counter wraps to 0, old marks could match new numbers, so they are all cleared and counting
    // restarts at 1.
    if (++searchCount == 0) {
        for (Node& node : nodes)
            node.reachedBy = 0;
        searchCount = 1;
    }
    return searchCount;
}

void AStarGrid::StampObstacleInGrid(const PathfindingObstacle& obstacle, bool isSolid) {
    std::vector<Node*> changed;
    if (const Ref<Collider2D> collider = obstacle.GetComponent<Collider2D>())
        StampColliderInGrid(*collider, isSolid, changed);
}

void AStarGrid::StampColliderInGrid(const Collider2D& collider, bool isSolid, std::vector<Node*>& changed) {
    const Rect bounds = collider.Bounds();
    // The probes are the centre and four points near the corners; at a resolution of 1 they sit
    // 0.45 from the centre along each axis. One hit is enough to take a cell.
    const float reach = offset - cornerInset;
    const std::array probes{Vec2(0), Vec2(-reach, -reach), Vec2(reach, -reach), Vec2(reach, reach),
                            Vec2(-reach, reach)};
    // The steps start at the collider's corner, not at a cell's, so the probes of one step can
    // fall into different cells and each looks up its own. A width of 2.3 at a resolution of 1
    // takes 3 steps.
    for (int i = 0; i < CeilToInt(bounds.Width() / resolution); ++i) {
        for (int j = 0; j < CeilToInt(bounds.Height() / resolution); ++j) {
            const Vec2 center = bounds.min + Vec2(i, j) * resolution + offset;
            for (const Vec2& probe : probes) {
                Node* node = NodeFromWorldPoint(center + probe);
                // Skipping cells already in the wanted state lists each changed cell once, and
                // lets a caller later undo just what this call did.
                if (!node || node->isSolid == isSolid || !collider.OverlapPoint(center + probe))
                    continue;
                node->isSolid = isSolid;
                changed.push_back(node);
            }
        }
    }
}

void AStarGrid::ApplyCombatCameraObstacle(const EdgeCollider2D& edge, std::unordered_set<Node*>& nodesModified) {
    // The set must be the one filled by the previous call. It holds only cells that were free when
    // the edge took them, so freeing them leaves the walls of the map alone.
    for (Node* node : nodesModified)
        node->isSolid = false;
    nodesModified.clear();

    const std::vector<Vec2>& points = edge.Points();
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Points 2.5 apart at a resolution of 1 give 3 steps, so samples are never more than a
        // cell apart. At least 1 step keeps two equal points from dividing 0 by 0.
        const int steps = std::max(CeilToInt(Distance(points[i - 1], points[i]) / resolution), 1);
        for (int step = 0; step <= steps; ++step) {
            Node* node = NodeFromWorldPoint(Lerp(points[i - 1], points[i], static_cast<float>(step) / steps));
            if (!node || node->isSolid)
                continue;
            node->isSolid = true;
            nodesModified.insert(node);
        }
    }
}

}
