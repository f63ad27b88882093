/*
 * Checks the grid path search and the way a grid learns which cells are solid. Small drawn grids
 * fix the exact steps, including the choice between equally good ones, and random grids compare
 * the search with a plain reference version written here. The remaining tests cover points beyond
 * the grid and the marking of cells by tiles, obstacles and the combat edge. Cell coordinates grow
 * upwards while the drawings list the top row first, so rows are flipped when they are read or
 * drawn.
 */
#include "characters/movement/AStarGrid.h"
#include "characters/movement/PathfindingObstacle.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/Tilemap.h"
#include "support/GridScene.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <set>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// The rows from the top down, "#" for a solid cell.
std::vector<std::string> PictureOf(AStarGrid& grid) {
    std::vector<std::string> rows(grid.GridY(), std::string(grid.GridX(), '.'));
    for (const Node& node : grid.Nodes())
        rows[grid.GridY() - 1 - node.posY][node.posX] = node.isSolid ? '#' : '.';
    return rows;
}

/// The search in its plainest form, with one sorted open list that is popped from its end.
std::vector<Node*> FindPathPlainly(AStarPathfinding& pathfinder, Node& start, Node& goal) {
    std::vector<Node*> open{&start};
    // A node is entered when it is first discovered, so its parent and costs are set once and
    // never improved by a later route.
    std::set<Node*> reached{&start};
    // The node closest to the goal so far. If the goal cannot be reached, the path leads here
    // instead. The strict comparison below keeps the earlier node on a tie.
    Node* best = &start;
    while (!open.empty() && best != &goal) {
        Node* node = open.back();
        open.pop_back();
        std::vector<Node*> collected;
        for (Node* neighbor : pathfinder.grid->GetNeighboringNodes(*node)) {
            // The order matters: solid neighbours are skipped before they are entered as reached.
            // A solid goal is therefore never opened, and the search ends beside it.
            if (neighbor->isSolid || !reached.insert(neighbor).second)
                continue;
            neighbor->parent = node;
            // The start keeps whatever cost it already holds. This adds the same amount to each
            // node that follows, so the order of the search does not change.
            neighbor->gCost = node->gCost + AStarPathfinding::getManDistance(*node, *neighbor);
            neighbor->hCost = AStarPathfinding::getManDistance(*neighbor, goal);
            collected.push_back(neighbor);
        }
        // Highest cost first, so the cheapest node ends up at the back, where it is popped. The
        // sort is stable because the order among equal costs decides which of several equally
        // short paths is found.
        std::ranges::stable_sort(collected, std::greater(), &Node::fCost);
        open = AStarPathfinding::mergeLists(collected, open);
        if (AStarPathfinding::getManDistance(*node, goal) < AStarPathfinding::getManDistance(*best, goal))
            best = node;
    }
    return pathfinder.MakePath(start, *best);
}

TEST(Pathfinding, FollowsTheOrderAndTieBreaks) {
    // S is the start and G the goal, X a goal that is solid. Steps read as on a keypad: 8 is up, 9 up and right.
    const struct {
        std::vector<std::string> rows;
        bool diagonals;
        std::string steps;
    } cases[] = {
        {{"..G", "...", "S.."}, false, "8866"},
        {{"..S", "...", "G.."}, false, "2244"},
        {{"..G", "...", "S.."}, true, "99"},
        {{"...", "S#G", "..."}, false, "8662"},
        {{"...", "S#G", "..."}, true, "8662"},
        {{"#G", "S#"}, true, ""},
        {{"..X", "...", "S.."}, false, "886"},
        {{"S.#G", "..#."}, false, "6"},
        {{".S#G"}, false, ""},
    };
    HeadlessGame game;
    // A solid goal gives 886, which stops in the cell to its left. Behind a full wall the result
    // is the single step 6, to the nearest reachable cell. When the start is already the nearest,
    // there are no steps. With diagonals allowed, S#G still goes round by 8662, since a diagonal
    // may not cut a solid corner.
    for (const auto& [rows, diagonals, expected] : cases) {
        const auto pathfinder = MakePathfinder(Vec2(rows[0].size(), rows.size()), diagonals);
        std::map<char, Node*> marks;
        for (int y = 0; y < std::ssize(rows); ++y) {
            for (int x = 0; x < std::ssize(rows[y]); ++x) {
                const char mark = rows[rows.size() - 1 - y][x];
                // X is stored under G so that the search below finds its goal by one letter. Open
                // and solid cells overwrite each other's entries, which are not read.
                Node* node = marks[mark == 'X' ? 'G' : mark] = pathfinder->grid->NodeAt(x, y);
                node->isSolid = mark == '#' || mark == 'X';
            }
        }
        std::string steps;
        const Node* at = marks['S'];
        for (const Node* next :
             pathfinder->FindPath(pathfinder->WorldPointFromNode(*at), pathfinder->WorldPointFromNode(*marks['G']))) {
            // One column adds 1 and one row adds 3 to the middle key 5, so a step up gives 8, a
            // step right 6 and a step up and right 9.
            steps += static_cast<char>('5' + next->posX - at->posX + 3 * (next->posY - at->posY));
            at = next;
        }
        EXPECT_EQ(steps, expected) << testing::PrintToString(rows);
    }
}

TEST(Pathfinding, AgreesWithASortedOpenListOnRandomGrids) {
    constexpr int side = 14;
    HeadlessGame game;
    const auto pathfinder = MakePathfinder({side, side});
    AStarGrid& grid = *pathfinder->grid;
    const auto anyNode = [&]() -> Node& { return *grid.NodeAt(Random::Range(0, side), Random::Range(0, side)); };
    for (int round = 0; round < 300; ++round) {
        grid.allowDiagonals = round % 2 == 1;
        // Draws as many random cells as the grid has, with repeats. Some cells keep their state
        // from earlier rounds, and the start or goal may turn out solid or be the same cell.
        for (int i = 0; i < side * side; ++i)
            anyNode().isSolid = Random::Value() < 0.3f;
        Node& start = anyNode();
        Node& goal = anyNode();
        const std::vector<Node*> path =
            pathfinder->FindPath(grid.WorldPointFromNode(start), grid.WorldPointFromNode(goal));
        // The reference search writes parents and costs into the same nodes, so it must run after
        // the other search has returned its path. Stopping at the first mismatch keeps the report
        // to the round that failed.
        ASSERT_EQ(path, FindPathPlainly(*pathfinder, start, goal)) << "round " << round;
    }
}

TEST(Pathfinding, PointsOutsideTheGridAreClampedBelowAndHaveNoCellAbove) {
    HeadlessGame game;
    const auto pathfinder = MakePathfinder({12.5f, 7.5f});
    AStarGrid& grid = *pathfinder->grid;
    // Both sizes lie halfway between whole numbers, and the expected counts are the even
    // neighbours, 12 and 8.
    EXPECT_EQ(Vec2i(grid.GridX(), grid.GridY()), Vec2i(12, 8));
    EXPECT_EQ(grid.NodeFromWorldPoint({-3, -3}), grid.NodeAt(0, 0));
    // The inside test does not clamp, although the lookup above maps a point below the grid to its
    // first cell.
    EXPECT_FALSE(grid.IsPointInsideGrid({-0.1f, 1}));
    EXPECT_TRUE(pathfinder->FindPath({1, 1}, {12.5f, 1}).empty());
    EXPECT_TRUE(pathfinder->FindPath({1, 9}, {1, 1}).empty());
    // Both points lie in the same cell, so there is no step to take.
    EXPECT_TRUE(pathfinder->FindPath({0.1f, 0.1f}, {0.8f, 0.8f}).empty());
}

TEST(Pathfinding, TilesObstaclesAndTheCombatEdgeMakeCellsSolid) {
    HeadlessGame game({.files = {{"Art/wall.svg", R"(<svg width="100" height="100" viewBox="0 0 100 100"/>)"},
                                 {"Scenes/Crates.json", R"({
        "type": "Scene",
        "children": [
            {"name": "Tiles", "components": {"Tilemap": {}}},
            {"name": "Grid", "active": false, "components": {"AStarGrid": {
                "collidableMap": "Tiles", "gridWorldSize": [6, 3], "invisibleBorderTemplate": "Templates/World/InvisibleBorder"}}},
            {"name": "Crate", "position": [5.5, 2.5], "components": {"BoxCollider2D": {"size": [3, 1]}, "PathfindingObstacle": {}}},
            {"name": "Bare", "components": {"PathfindingObstacle": {}}}
        ]})"}}});
    game.LoadScene("Crates");
    const auto tilemap = FindComponent<Tilemap>();
    tilemap->SetTile({1, 0}, Content::Load<Sprite>("Art/wall.svg"));
    const auto grid = FindComponent<AStarGrid>(Inactive::Include);
    // The grid starts inactive so that the tile can be placed first. Activating it reads the tiles
    // and obstacles.
    grid->Owner().SetActive(true);
    using Rows = std::vector<std::string>;
    // The crate spans x from 4 to 7 in the top row, and the part beyond the six columns is cut
    // off. The tile at (1, 0) is the solid cell in the bottom row.
    EXPECT_EQ(PictureOf(*grid), (Rows{"....##", "......", ".#...."}));
    EXPECT_FALSE(tilemap->Enabled());
    EXPECT_EQ(FindObject("Crate")->Tag(), "PreventLOS");
    EXPECT_EQ(game.CountLogged("object Bare is missing a Collider2D"), 1);
    const RayFilter obstacles{LayerMask::Of({"Obstacles"})};
    // The ray runs along y 1.5, below the crate, and travels from x 1 to the border at x 6, the
    // right edge of the grid.
    EXPECT_NEAR(Physics::Raycast({1, 1.5f}, {1, 0}, 9, obstacles).value().distance, 5, 1e-4f);

    // Stamping with false clears the crate's cells again, so the next pictures show the tile and
    // the edge alone.
    grid->StampObstacleInGrid(*FindObject("Crate")->GetComponent<PathfindingObstacle>(), false);
    const auto edge = CreateObject("Edge")->AddComponent<EdgeCollider2D>();
    // Carries the cells taken by the edge from one call to the next, so that the second call can
    // release them.
    std::unordered_set<Node*> taken;
    // The repeated point makes a segment without length, and the last point lies above the three
    // rows. Neither may disturb the marking.
    edge->SetPoints({{0.5f, 0.5f}, {3.5f, 0.5f}, {3.5f, 0.5f}, {3.5f, 8}});
    grid->ApplyCombatCameraObstacle(*edge, taken);
    EXPECT_EQ(PictureOf(*grid), (Rows{"...#..", "...#..", "####.."}));
    edge->SetPoints({{0.5f, 2.5f}, {1.5f, 2.5f}});
    grid->ApplyCombatCameraObstacle(*edge, taken);
    // The first edge also ran over the tile's cell. That cell stays solid when the edge moves
    // away, because the tile had made it solid before.
    EXPECT_EQ(PictureOf(*grid), (Rows{"##....", "......", ".#...."}));
}

}
}
