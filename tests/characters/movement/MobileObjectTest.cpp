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
        mover->pathfinder = MakePathfinder({10, 20}, true);
        mover->onArrived.Add(mover.Get(), [this] { ++arrivals; });
        game.Step();
    }

    [[nodiscard]] bool Arrives() {
        return game.RunUntil([this, before = arrivals] { return arrivals > before; }, 5);
    }
    float DistanceTo(Vec2 point) const { return Distance(walker->Position2D(), point); }

    HeadlessGame game{{.files = {{"Walks.json", R"({"type": "CharacterDef", "moveSpeed": 6})"},
                                 {"Wall.json", R"({"type": "Template", "position": [3, 0],
                                     "components": {"BoxCollider2D": {"size": [1, 20]}}})"},
                                 {"Walker.json", R"({"type": "Template", "components": {
                                     "RigidBody2D": {}, "CircleCollider2D": {"radius": 0.4},
                                     "EntityStats": {"_entityDef": "Walks"}, "MobileObject": {}}})"}}}};
    Ref<SceneObject> walker = game.Spawn("Walker");
    Ref<MobileObject> mover = walker->GetComponent<MobileObject>();
    int arrivals = 0;
};

TEST(Compass, AnglesGrowClockwiseAndStopShortOfMinus180) {
    using enum CharacterDirection;
    for (const auto& [angle, direction] :
         {std::pair{2.f, Right}, {2.1f, None}, {45.f, DownRight}, {-91.f, Up}, {179.f, Left}, {-179.f, None}})
        EXPECT_EQ(MobileObject::ConvertAngleToDirection(angle, 2), direction) << angle;
    EXPECT_EQ(MobileObject::GetVectorFromDirection(None), Vec2(0));
    EXPECT_LT(Distance(MobileObject::GetVectorFromDirection(UpLeft), DirectionOf(135)), 1e-6f);
}

TEST_F(MobileObjectTest, ChainedMovesEndOnTheLastWaypointAndArriveOnce) {
    int waypointsReached = 0;
    mover->onReachedWaypoint.Add(mover.Get(), [&] { ++waypointsReached; });
    mover->MoveToPosition({4, 0.5f});
    mover->MoveInDirection(CharacterDirection::Up, true);
    mover->MoveInDirection(Vec2(-1, 0), true, 2.5f);
    game.Run(3);

    EXPECT_LT(DistanceTo({1.5f, 1.5f}), 0.01f);
    EXPECT_EQ(waypointsReached, 2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(mover->isMovingAlongPath);
    EXPECT_LT(walker->LocalScale().x, 0);
}

TEST_F(MobileObjectTest, APathGoesRoundSolidCellsToTheCentreOfTheGoalCell) {
    AStarGrid& grid = *mover->pathfinder->grid;
    for (int y = 0; y < 4; ++y)
        grid.NodeAt(2, y)->isSolid = true;
    mover->PathfindToPosition({5.9f, 0.1f});
    EXPECT_TRUE(game.RunUntil([&] {
        EXPECT_FALSE(grid.NodeFromWorldPoint(walker->Position2D())->isSolid);
        return arrivals == 1;
    }));
    EXPECT_LT(DistanceTo({5.5f, 0.5f}), 0.011f);

    mover->PathfindToPosition({5.1f, 0.1f});
    EXPECT_FALSE(mover->isMovingAlongPath);
    EXPECT_TRUE(Arrives());
}

TEST_F(MobileObjectTest, ControlWalksAtFullSpeedHoweverShortAndFollowsTheBoost) {
    mover->SimulateControl({0, 0.3f});
    game.Run(1);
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
    EXPECT_EQ(mover->facingDirection, Vec2(-1, 0));
    EXPECT_LT(walker->LocalScale().x, 0);
}

TEST_F(MobileObjectTest, AWalkIntoAWallIsGivenUpAfterASecond) {
    game.Spawn("Wall");
    mover->MoveToPosition({8, 0.5f});
    game.Run(1.1f);
    EXPECT_EQ(arrivals, 0);
    game.Run(0.4f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(walker->Position().x, 2.1f, 0.05f);
}

TEST_F(MobileObjectTest, ControlTakesOverAtTheNextWaypoint) {
    mover->MoveToPosition({2, 0.5f});
    mover->MoveToPosition({9, 0.5f}, true);
    mover->SimulateControl({0, 1});
    game.Run(0.6f);
    mover->SimulateControl({0, 0});
    ASSERT_TRUE(Arrives());
    EXPECT_NEAR(walker->Position().x, 2, 0.01f);
    EXPECT_GT(walker->Position().y, 2);
}

}
}
