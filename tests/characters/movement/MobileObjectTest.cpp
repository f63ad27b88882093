/*
 * Moves a round body of radius 0.4 through a small physics scene and checks where it ends, which
 * way it faces and how often it reports arrival. It can be led by waypoints, by a path over the
 * grid or by a held control, and the tests cover each as well as control given during a waypoint
 * walk. Its speed is 6 units a second, from which the expected distances and times follow. Facing
 * left shows as a negative x scale.
 */
#include "characters/movement/MobileObject.h"

#include "characters/entities/EntityStats.h"
#include "characters/movement/AStarGrid.h"
#include "support/GridScene.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

class MobileObjectTest : public testing::Test {
protected:
    MobileObjectTest() {
        walker->SetPosition(Vec2(0.5f, 0.5f));
        // Cells are one unit wide, so cell (0, 0), where the walker starts, has its centre at
        // (0.5, 0.5).
        mover->pathfinder = MakePathfinder({10, 20}, true);
        mover->onArrived.Add(mover.Get(), [this] { ++arrivals; });
        game.Step();
    }

    [[nodiscard]] bool Arrives() {
        // The count is taken when the wait begins, so an arrival reported before this call does
        // not satisfy it.
        return game.RunUntil([this, before = arrivals] { return arrivals > before; }, 5);
    }
    float DistanceTo(Vec2 point) const { return Distance(walker->Position2D(), point); }

    // The wall and the post are only templates here; a test that wants one in the way spawns it
    // itself.
    HeadlessGame game{{.files = {{"Walks.json", R"({"type": "CharacterDef", "moveSpeed": 6})"},
                                 {"Wall.json", R"({"type": "Template", "position": [3, 0],
                                     "components": {"BoxCollider2D": {"size": [1, 20]}}})"},
                                 {"Post.json", R"({"type": "Template", "position": [3, 5],
                                     "components": {"BoxCollider2D": {"size": [1, 1]}}})"},
                                 {"Walker.json", R"({"type": "Template", "components": {
                                     "RigidBody2D": {}, "CircleCollider2D": {"radius": 0.4},
                                     "EntityStats": {"_entityDef": "Walks"}, "MobileObject": {}}})"}}}};
    Ref<SceneObject> walker = game.Spawn("Walker");
    Ref<MobileObject> mover = walker->GetComponent<MobileObject>();
    int arrivals = 0;
};

TEST(Compass, AnglesGrowClockwiseAndStopShortOfMinus180) {
    using enum CharacterDirection;
    // With a tolerance of 2 degrees, 2 still counts as Right and 2.1 as nothing. Left lies at 180,
    // so 179 matches, but -179 does not, as angles are not wrapped round.
    for (const auto& [angle, direction] :
         {std::pair{2.f, Right}, {2.1f, None}, {45.f, DownRight}, {-91.f, Up}, {179.f, Left}, {-179.f, None}})
        EXPECT_EQ(MobileObject::ConvertAngleToDirection(angle, 2), direction) << angle;
    EXPECT_EQ(MobileObject::GetVectorFromDirection(None), Vec2(0));
    // DirectionOf counts the other way, anticlockwise, so up and to the left is 135 there.
    EXPECT_LT(Distance(MobileObject::GetVectorFromDirection(UpLeft), DirectionOf(135)), 1e-6f);
}

TEST_F(MobileObjectTest, ChainedMovesEndOnTheLastWaypointAndArriveOnce) {
    int waypointsReached = 0;
    mover->onReachedWaypoint.Add(mover.Get(), [&] { ++waypointsReached; });
    mover->MoveToPosition({4, 0.5f});
    // Each chained move starts from the end of the one before: (4, 0.5), one unit up to (4, 1.5),
    // then 2.5 to the left to (1.5, 1.5). That is 7 units, well within the three seconds.
    mover->MoveInDirection(CharacterDirection::Up, true);
    mover->MoveInDirection(Vec2(-1, 0), true, 2.5f);
    game.Run(3);

    EXPECT_LT(DistanceTo({1.5f, 1.5f}), 0.01f);
    // Two for three waypoints: the last one counts as the arrival instead.
    EXPECT_EQ(waypointsReached, 2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(mover->isMovingAlongPath);
    EXPECT_LT(walker->LocalScale().x, 0);
}

TEST_F(MobileObjectTest, APathGoesRoundSolidCellsToTheCentreOfTheGoalCell) {
    AStarGrid& grid = *mover->pathfinder->grid;
    // Blocks the column at x 2 up to y 4, so the straight way along the bottom row is shut and the
    // path has to climb over it.
    for (int y = 0; y < 4; ++y)
        grid.NodeAt(2, y)->isSolid = true;
    mover->PathfindToPosition({5.9f, 0.1f});
    EXPECT_TRUE(game.RunUntil([&] {
        // Checked in every frame of the walk, since the end point alone would not show a short cut
        // through the blocked cells.
        EXPECT_FALSE(grid.NodeFromWorldPoint(walker->Position2D())->isSolid);
        return arrivals == 1;
    }));
    EXPECT_LT(DistanceTo({5.5f, 0.5f}), 0.011f);

    // The same cell as the one the walker stands in, so there is no path to walk, yet the arrival
    // is still reported in a later frame, so that whoever waits for it is not left hanging.
    mover->PathfindToPosition({5.1f, 0.1f});
    EXPECT_FALSE(mover->isMovingAlongPath);
    EXPECT_TRUE(Arrives());
}

TEST_F(MobileObjectTest, ControlWalksAtFullSpeedHoweverShortAndFollowsTheBoost) {
    mover->SimulateControl({0, 0.3f});
    game.Run(1);
    // The control's length of 0.3 does not slow the walk: a second at 6 leads from 0.5 to 6.5. The
    // boost is then added to the speed, 6 + 4 = 10, giving 16.5.
    EXPECT_NEAR(walker->Position().y, 6.5f, 0.13f);
    EXPECT_GT(walker->LocalScale().x, 0);

    walker->GetComponent<EntityStats>()->SetSpeedBoost(4);
    game.Run(1);
    EXPECT_NEAR(walker->Position().y, 16.5f, 0.25f);
}

TEST_F(MobileObjectTest, AWalkerThatMayNotMoveStillTurns) {
    mover->movementAllowed = false;
    mover->SimulateControl({-0.5f, 0});
    game.Run(0.2f);
    EXPECT_LT(DistanceTo({0.5f, 0.5f}), 1e-4f);
    // The facing is a unit vector, though the control was only half as long.
    EXPECT_EQ(mover->facingDirection, Vec2(-1, 0));
    EXPECT_LT(walker->LocalScale().x, 0);
}

TEST_F(MobileObjectTest, AWalkIntoAWallIsGivenUpAfterASecond) {
    game.Spawn("Wall");
    mover->MoveToPosition({8, 0.5f});
    // The wall's face is at x 2.5, so the walker is stopped at 2.1 after about 0.27 seconds. The
    // second runs from there and ends near 1.27, between the two checks, and giving up is reported
    // as an arrival.
    game.Run(1.1f);
    EXPECT_EQ(arrivals, 0);
    game.Run(0.4f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(walker->Position().x, 2.1f, 0.05f);
}

// Held straight into the edge of a post, a walker whose middle is still a little short of its corner slides round it,
// while one that would have to go farther aside stops against it; a slanting control and a walk along waypoints are
// left as they were.
TEST_F(MobileObjectTest, ControlHeldStraightIntoTheEdgeOfAPostSlidesRoundASmallCorner) {
    struct Row {
        const char* what;
        float y;
        Vec2 control;
        bool passes;
    };
    // The post spans y 4.5 to 5.5; the walker's radius is 0.4, and beyond the corner it slides round anyway.
    const Row rows[] = {
        {"just short of its top corner", 5.45f, {1, 0}, true},
        {"just short of its foot", 4.55f, {1, 0}, true},
        {"level with its middle", 5, {1, 0}, false},
        {"farther short of its top corner", 5.25f, {1, 0}, false},
        {"slanting, just short of its top corner", 5.45f, {1, -0.05f}, false},
        {"along waypoints, just short of its top corner", 5.45f, {0, 0}, false},
    };
    const Ref<SceneObject> post = game.Spawn("Post");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Lets go of the control held in the row before, which would otherwise carry the walker
        // off its new start during the step.
        mover->SimulateControl({0, 0});
        walker->SetPosition(Vec2(0.5f, row.y));
        game.Step();
        // A zero control stands for the row that walks along waypoints.
        if (row.control == Vec2(0))
            mover->MoveToPosition({8, row.y});
        else
            mover->SimulateControl(row.control);
        game.Run(1.5f);
        // A walker that is stopped stays near x 2.1, while one past the post's far face at 3.5 has
        // time to get well beyond 4.
        EXPECT_EQ(walker->Position().x > 4, row.passes) << walker->Position().x << ", " << walker->Position().y;
    }
}

TEST_F(MobileObjectTest, ControlTakesOverAtTheNextWaypoint) {
    mover->MoveToPosition({2, 0.5f});
    mover->MoveToPosition({9, 0.5f}, true);
    // The walk to x 2 takes a quarter of a second and is finished first; the control then has
    // about 0.35 seconds to lead upwards. The waypoint at 9 is dropped, so x stays at 2 even after
    // the control is let go.
    mover->SimulateControl({0, 1});
    game.Run(0.6f);
    mover->SimulateControl({0, 0});
    ASSERT_TRUE(Arrives());
    EXPECT_NEAR(walker->Position().x, 2, 0.01f);
    EXPECT_GT(walker->Position().y, 2);
}

}
}
