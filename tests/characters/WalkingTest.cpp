#include "characters/CharacterInputManager.h"
#include "characters/camera/CameraController2D.h"
#include "characters/entities/Character.h"
#include "characters/movement/AStarGrid.h"
#include "characters/movement/PathfindingObstacle.h"
#include "characters/states/CharacterStateResolver.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/scenes/SceneManager.h"
#include "support/StartedGame.h"
#include "support/players/Walker.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

Vec2 PlayerPosition() {
    return StartedGame::Player().Owner().Position2D();
}

Vec2 Marker(std::string_view label) {
    return SceneManager::Instance()->GetMarkerPositionByName(label);
}

class WalkingTheHub : public testing::TestWithParam<WalkBy> {};

TEST_P(WalkingTheHub, LeadsFromTheWorkshopToTheLawnAndBack) {
    StartedGame game({}, {.platform = GetParam() == WalkBy::OnScreenStick ? Platform::Android : Platform::Desktop});
    Walker walker(game, game.hands, GetParam());
    ASSERT_TRUE(walker.WalkTo(Marker("floor-right")));
    ASSERT_TRUE(walker.WalkTo(Marker("to-yard")));
    game.AwaitArrival();
    ASSERT_EQ(Scenes::ActiveName(), "Yard");

    ASSERT_TRUE(walker.WalkTo(Marker("lawn")));
    game.Run(0.5f);
    EXPECT_LT(Distance(PlayerPosition(), Marker("lawn")), 0.5f);
    EXPECT_FALSE(game.Player().stateResolver->HasState(CharacterStateIds::moving));

    ASSERT_TRUE(walker.WalkTo(Marker("to-workshop")));
    game.AwaitArrival();
    EXPECT_EQ(Scenes::ActiveName(), "Workshop");
}

INSTANTIATE_TEST_SUITE_P(ByEveryMeans, WalkingTheHub,
                         testing::Values(WalkBy::Keys, WalkBy::Stick, WalkBy::OnScreenStick, WalkBy::TapToMove));

TEST(WalkingRound, LeadsOutOfACellThatAnObstacleFillsOnlyInPart) {
    // Pressed against the top of the burrow, the player stands in a cell that the burrow has made solid, though its
    // collider fills only the bottom of it. A route taken straight out of that cell would lead through the burrow.
    // The burrow stands against the wall, so it is set out in the open for this.
    StartedGame game({.region = "Grotto"});
    const auto obstacles = FindComponents<PathfindingObstacle>();
    const auto burrow = std::ranges::find_if(obstacles, [](const Ref<PathfindingObstacle>& obstacle) {
        return obstacle->Owner().Name() == "LightTrapping";
    });
    ASSERT_NE(burrow, obstacles.end());
    SceneManager::Instance()->StampObstacleInGrid(**burrow, false);
    (*burrow)->Owner().SetPosition(Vec3(20, 18.3f, 0));
    game.Run(0.1f);
    SceneManager::Instance()->StampObstacleInGrid(**burrow, true);
    // Set down a touch into its top, as a player held against it stands, since one who walks into its edge slides
    // round the corner.
    game.Player().Owner().SetPosition(Vec3(19.5f, 18.97f, 0));
    ASSERT_TRUE(SceneManager::Instance()->worldGrid->NodeFromWorldPoint(PlayerPosition())->isSolid)
        << PlayerPosition().x << ", " << PlayerPosition().y;
    // In short strides, as a player who looks round after each, so that getting stuck is never noticed.
    Walker walker(game, game.hands, WalkBy::Keys);
    bool arrived = false;
    for (int stride = 0; stride < 40 && !arrived; ++stride)
        arrived = walker.WalkTo(Marker("fight-b"), 0.3f, 0.25f);
    EXPECT_TRUE(arrived) << PlayerPosition().x << ", " << PlayerPosition().y;
}

TEST(WalkingRound, StepsStraightAwayFromAnExitThatThePlayerStandsBeside) {
    // Pressed against the wall beside the workshop's door, on the far side from the chart table. The free cells next
    // to the player lie along the door's edge, and the keys, which steer in eight directions only, turn a way up along
    // it into one up and to the left, towards the door. Taken in short strides, the walk must never come nearer.
    StartedGame game;
    const Vec2 door = Marker("to-yard");
    game.Player().Owner().SetPosition(Vec3(door + Vec2(1.64f, 0.64f), 0));
    game.Step(2);
    const float startDistance = Distance(PlayerPosition(), door);
    ASSERT_LT(startDistance, 1.8f);

    Walker walker(game, game.hands, WalkBy::Keys);
    const Vec2 table = Marker("chart-spot") + Vec2(0, -1.4f);
    float nearest = startDistance;
    bool arrived = false;
    for (int stride = 0; stride < 200 && !arrived; ++stride) {
        arrived = walker.WalkTo(table, 0.3f, 0.05f);
        nearest = std::min(nearest, Distance(PlayerPosition(), door));
    }
    EXPECT_TRUE(arrived) << PlayerPosition().x << ", " << PlayerPosition().y;
    EXPECT_FALSE(SceneManager::Instance()->IsLoading());
    EXPECT_GE(nearest, startDistance - 0.01f);
}

class WalkingTest : public testing::Test {
protected:
    StartedGame game{{.region = "Yard", .marker = "practice"}};
};

TEST_F(WalkingTest, PlayerAndCameraAdvanceEvenlyInEveryFrameThoughBodiesStepAt50Hertz) {
    const SceneObject& camera = Camera::Main()->Owner();
    const auto drawn = [&] { return Vec2(Physics::DrawnPosition(game.Player().Owner()).x, camera.Position().x); };
    game.hands.Press(Key::A);
    game.Step(5);

    Vec2 last = drawn();
    std::optional<float> lastCameraStep;
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        const Vec2 step = drawn() - std::exchange(last, drawn());
        EXPECT_NEAR(step[0], -6.f / 60, 1e-3f) << frame;
        EXPECT_NEAR(step[1], lastCameraStep.value_or(step[1]), 1e-3f) << frame;
        lastCameraStep = step[1];
    }
}

TEST_F(WalkingTest, TheCameraLooksAheadAndZoomsOutOnlyWhileItMay) {
    CameraController2D& camera = *CharacterInputManager::Instance()->cam;
    game.hands.Press(Key::D);
    EXPECT_EQ(camera.Offset, Vec2(4, 1));
    EXPECT_EQ(camera.TargetScale(), 6.5f);
    game.hands.Release(Key::D);
    EXPECT_EQ(camera.Offset, Vec2(0, 1));
    EXPECT_EQ(camera.TargetScale(), 5);

    CharacterInputManager::Instance()->SetCameraControlEnabled(false);
    game.hands.Press(Key::D);
    EXPECT_EQ(camera.Offset, Vec2(0));
    EXPECT_EQ(camera.TargetScale(), 5);
}

TEST_F(WalkingTest, ATouchThatWasReachedMustMoveWellAwayAndOneJustBehindDoesNotTurnThePlayer) {
    CharacterInputManager& input = *CharacterInputManager::Instance();
    const Vec2 start = PlayerPosition();
    const Vec2 origin = game.Player().actionOrigin->Position2D();
    EXPECT_TRUE(input.TapToMove(origin + Vec2(0.8f, 0), false));
    EXPECT_TRUE(input.TapToMove(origin + Vec2(2.4f, 0), true));
    EXPECT_FALSE(input.TapToMove(origin + Vec2(2.6f, 0), true));
    game.Step(5);
    EXPECT_EQ(PlayerPosition(), start);

    EXPECT_FALSE(input.TapToMove(origin + Vec2(-0.5f, 3), false));
    game.Step(5);
    EXPECT_EQ(PlayerPosition().x, start.x);
    EXPECT_GT(PlayerPosition().y, start.y);
}

TEST_F(WalkingTest, AFightsFenceKeepsThePlayerInViewAndLeavesNoSolidCellsBehind) {
    SceneManager& scenes = *SceneManager::Instance();
    const auto solidCells = [&] { return std::ranges::count(scenes.worldGrid->Nodes(), true, &Node::isSolid); };
    const auto solidAtPeace = solidCells();
    scenes.EnterCombat("practice", false);
    game.Run(3);
    EXPECT_GT(solidCells(), solidAtPeace);

    game.hands.Hold(Key::A, 4);
    EXPECT_NEAR(PlayerPosition().x, Camera::Main()->View().min.x + 0.36f, 0.05f);

    scenes.LeaveCombat();
    game.Step(2);
    EXPECT_EQ(solidCells(), solidAtPeace);
}

}
}
