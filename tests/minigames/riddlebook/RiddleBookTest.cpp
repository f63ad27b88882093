#include "engine/content/ContentLibrary.h"
#include "engine/content/Validator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "minigames/MinigameVisit.h"
#include "minigames/framework/MinigameEndingController.h"
#include "minigames/riddlebook/RBookGoalController.h"
#include "minigames/riddlebook/RBookHologramPointsPlacer.h"
#include "minigames/riddlebook/RBookManager.h"
#include "minigames/riddlebook/RBookObstacleController.h"
#include "minigames/riddlebook/RBookPlayerContoller.h"
#include "support/ScreenPoints.h"

#include <gmock/gmock.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class RiddleBookRound : public testing::Test {
protected:
    static auto Obstacles() { return FindComponents<RBookObstacleController>(); }
    static auto Goals() { return FindComponents<RBookGoalController>(); }

    /// Brings something onto the avatar for a moment.
    void Touch(const Ref<RBookPin>& pin) {
        const Vec3 place = pin->Owner().Position();
        pin->Owner().SetPosition(placer->player->Position());
        game.Step(3);
        pin->Owner().SetPosition(place);
        game.Step(3);
    }
    void TakeHit() {
        game.hands.Tap(Key::D);
        Touch(Obstacles().front());
        ASSERT_FALSE(manager->CanInteract());
    }
    void ExpectFreshPlacement() const {
        const auto pins = FindComponents<RBookPin>();
        EXPECT_EQ(Count(Obstacles()), manager->config->totalObstacles);
        EXPECT_EQ(Count(Goals()), manager->config->totalGoals);
        EXPECT_EQ(Count(FindComponents<LineRenderer>()), Count(pins));
        for (const Ref<RBookPin>& pin : pins) {
            const Vec3 outwards = pin->Owner().Position() - placer->center->Position();
            EXPECT_LT(glm::distance(pin->Owner().Rotation() * Vec3(0, placer->radius, 0), outwards), 0.01f);
            EXPECT_GE(glm::distance(pin->Owner().Position(), placer->player->Position()), placer->clearance);
        }
    }

    MinigameVisit game{"RiddleBook"};
    Ref<RBookManager> manager = RBookManager::Instance();
    Ref<RBookHologramPointsPlacer> placer = manager->pointsPlacer;
    Ref<RBookPlayerContoller> stick = manager->playerController;
};

TEST_F(RiddleBookRound, ObstaclesWaitHarmlesslyForTheFirstInputAndThenDriftOverTheSurface) {
    ExpectFreshPlacement();
    const Ref<RBookObstacleController> obstacle = Obstacles().back();
    const Vec3 place = obstacle->Owner().Position();
    Touch(obstacle);
    game.Run(2);
    EXPECT_TRUE(manager->CanInteract());
    EXPECT_LT(glm::distance(obstacle->Owner().Position(), place), 0.001f);

    game.hands.Tap(Key::D);
    const Quat before = obstacle->father->LocalRotation();
    const float speed = obstacle->moveSpeed;
    game.Step(6);
    const Quat turn = glm::inverse(before) * obstacle->father->LocalRotation();
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), speed / 10, 0.03f);
    for (const Ref<RBookObstacleController>& each : Obstacles()) {
        EXPECT_GE(each->moveSpeed, manager->config->obstaclesMinSpeed);
        EXPECT_LE(each->moveSpeed, manager->config->obstaclesMaxSpeed);
        EXPECT_EQ(each->GetComponentInChildren<Renderer>()->material,
                  each->Owner().Position().z < 0 ? each->frontMaterial : each->backMaterial);
    }
}

TEST_F(RiddleBookRound, StickTurnsTheSphereAboutTheWorldsAxesUntilItIsLetGo) {
    placer->Clear();
    EXPECT_THAT(game.ShownHints(), ElementsAre("rotate"));
    const RectTransform& knob = RectTransform::Of(stick->Owner());
    const Vec2 rest = ScreenPointOf(stick->Owner());
    for (const auto& [push, axis] : {std::pair(Vec2(1, 0), Vec3(0, 1, 0)), std::pair(Vec2(0, 1), Vec3(-1, 0, 0))}) {
        game.hands.PressMouse(rest);
        game.hands.MoveMouse(rest + push * 2.f * stick->MovementRange() * Canvas::ScaleFactor());
        EXPECT_LT(Distance(knob.AnchoredPosition(), push * stick->MovementRange()), 0.1f);
        const Quat expected = AngleAxis(2 * stick->rotateSpeed, axis) * stick->sphereObj->Rotation();
        game.Step(120);
        game.hands.ReleaseMouse();
        game.Run(1);
        EXPECT_GT(std::abs(glm::dot(stick->sphereObj->Rotation(), expected)), 0.9999f);
        EXPECT_LT(Distance(knob.AnchoredPosition(), Vec2(0)), 0.1f);
    }
    EXPECT_THAT(game.ShownHints(), IsEmpty());
    game.Run(manager->config->timeHelpSystem);
    EXPECT_THAT(game.ShownHints(), ElementsAre("rotate"));
    EXPECT_LT(glm::distance(stick->sphereObj->WorldScale(), Vec3(1)), 0.001f);
}

TEST_F(RiddleBookRound, HitForfeitsTheGoalsTurnsTheSphereBackAndPlacesEverythingAnew) {
    const Quat start = stick->sphereObj->Rotation();
    const Ref<RBookGoalController> goal = Goals().front();
    Touch(goal);
    Touch(goal);
    EXPECT_EQ(manager->totalConquestGoals, 1);
    game.hands.Hold(Key::W, 0.2f);
    TakeHit();
    game.Run(1.55f);
    EXPECT_EQ(manager->totalConquestGoals, 0);
    EXPECT_FALSE(FindObject("KeyCard"));
    EXPECT_EQ(Obstacles().front()->frontMaterial->color.a, 0);

    ASSERT_TRUE(game.RunUntil([this] { return manager->CanInteract(); }, 2));
    game.Run(0.5f);
    EXPECT_FALSE(goal);
    EXPECT_TRUE(FindObject("KeyCard"));
    EXPECT_TRUE(manager->playerInvencible);
    EXPECT_EQ(Obstacles().front()->frontMaterial->color.a, 1);
    EXPECT_GT(std::abs(glm::dot(stick->sphereObj->Rotation(), start)), 0.99999f);
    ExpectFreshPlacement();
}

TEST_F(RiddleBookRound, RoundWonSoonAfterAnEarlyRestartStaysWon) {
    TakeHit();
    const Ref<RBookGoalController> oldGoal = Goals().front();
    ASSERT_TRUE(game.RunUntil([&] { return !oldGoal; }));
    game.hands.Click(ScreenPointOf("StartPrompt"));
    ASSERT_TRUE(manager->CanInteract());
    for (const Ref<RBookGoalController>& goal : Goals())
        Touch(goal);
    game.afterFrame = [this] { ASSERT_FALSE(manager->CanInteract()); };
    game.Run(manager->config->timeToEnd - 0.2f);
    EXPECT_FALSE(manager->minigameEnd->gameEnding);
    game.Run(0.3f);
    EXPECT_TRUE(manager->minigameEnd->gameEnding);
}

TEST_F(RiddleBookRound, StrayObstacleRemovesItselfAndATinySphereDoesNotHangThePlacement) {
    const Ref<SceneObject> stray = game.Spawn("Templates/Minigames/RiddleBook/Urchin");
    game.Step(2);
    EXPECT_FALSE(stray);

    placer->radius = 0.5f;
    placer->player->SetPosition(placer->center->Position());
    placer->ResetPlacers();
    EXPECT_EQ(Count(Goals()), manager->config->totalGoals);
}

TEST(RiddleBookSphere, IsRejectedWhenTooSmall) {
    HeadlessGame game({.files = {{"Templates/Tiny.json", R"({"type": "Template", "components": {
        "RBookHologramPointsPlacer": {"center": ".", "radius": 0.7,
            "obstaclePrefab": "Templates/Minigames/RiddleBook/Urchin",
            "goalPrefab": "Templates/Minigames/RiddleBook/Key"}}})"}}});
    Validator(GetSystem<ContentLibrary>()).Check({"Templates/Tiny"});
    EXPECT_EQ(game.TakeErrors("too small"), 1);
}

}
}
