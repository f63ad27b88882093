/*
 * Drives a camera controller frame by frame in a headless game and checks where the view goes and
 * how large it is. The tests set a target for place or size, let game time pass and then read the
 * camera's object, its view or the controller's own target. Sizes are half heights of the view, so
 * a limit on its width is turned into one through the aspect.
 */
#include "engine/render/Camera.h"
#include "characters/camera/CameraController2D.h"
#include "characters/camera/IgnoreCameraScale.h"
#include "characters/camera/Pin.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

class CameraControllerTest : public testing::Test {
protected:
    // Bounds of 1000 lie far beyond the targets of up to 100, so they hold nothing back until a
    // test narrows them.
    CameraControllerTest() {
        eye->SetPosition(Vec3(0, 0, -10));
        controller->BoundsWidth = controller->BoundsHeight = 1000;
    }

    HeadlessGame game;
    Ref<SceneObject> eye = CreateObject("Camera");
    Ref<Camera> camera = eye->AddComponent<Camera>();
    Ref<CameraController2D> controller = eye->AddComponent<CameraController2D>();
};

TEST_F(CameraControllerTest, ADelayIsTheShareOfTheWayLeftAfterASecond) {
    // A delay of 0.15 leaves 15 of 100 units after a second, so 85 are covered at either frame
    // rate. Values outside 0 to 1 act as the nearer end: 2 does not move, -1 goes all the way.
    for (const auto& [delay, covered] : {std::pair{0.01f, 99.f}, {0.15f, 85.f}, {2.f, 0.f}, {-1.f, 100.f}}) {
        for (const int frameRate : {30, 60}) {
            Time::SetTargetFrameRate(frameRate);
            eye->SetPosition(Vec2(0));
            controller->SetScrollTarget(Vec2(100, 0), delay);
            game.Run(1);
            EXPECT_NEAR(eye->Position().x, covered, 0.01f) << delay << " at " << frameRate;
        }
    }
    EXPECT_EQ(eye->Position().z, -10);
}

TEST_F(CameraControllerTest, ABarePointDoesNotStartScrolling) {
    controller->SetScrollTarget(Vec2(100, 0));
    game.Run(0.5f);
    EXPECT_EQ(eye->Position2D(), Vec2(0));
}

TEST_F(CameraControllerTest, TheBoundsStopTheViewAndPullAFixedTargetBack) {
    controller->BoundsWidth = 40;
    controller->SetScrollTarget(Vec2(100, 0), 0.01f);
    game.Run(2);
    // Bounds 40 wide reach 20 to each side of the middle, and it is the view's edge that stops
    // there, not its centre.
    EXPECT_NEAR(camera->View().max.x, 20, 1e-3f);
    EXPECT_NEAR(controller->TargetScrollPosition().x, eye->Position().x, 1e-3f);

    controller->BoundsWidth = 18;
    controller->BoundsHeight = 11;
    controller->InstantScaleTo(8);
    game.Step();
    // Half the width of 18 is 9, and 9 over the aspect is the half height at which the view just
    // fits. The 8 asked for is cut to that, in the target too.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 9 / camera->Aspect());
    EXPECT_EQ(controller->TargetScale(), camera->orthographicSize);
}

TEST_F(CameraControllerTest, ManualModeIgnoresTargetsAndBoundsButFliesAndZooms) {
    controller->BoundsWidth = 18;
    game.Step();
    controller->SetManualControl(true);
    controller->SetScrollTarget(Vec2(0, 50), 0.f);
    controller->SetTargetScale(2);
    controller->SetCameraMoveDirection({1, 0});
    game.Run(2);
    // Two seconds of flight cover 20 units, past the bound at 9, and the target at y 50 has no
    // pull.
    EXPECT_LT(Distance(eye->Position2D(), {20, 0}), 0.01f);
    EXPECT_EQ(controller->TargetScale(), 5);

    controller->ZoomCamera(60);
    EXPECT_NEAR(controller->TargetScale(), 6, 1e-3f);
    controller->ZoomCamera(-6000);
    EXPECT_GT(controller->TargetScale(), 0);
}

TEST_F(CameraControllerTest, APinnedPortraitHoldsItsPlaceAndSizeOnScreenWhileTheCameraMoves) {
    const Ref<SceneObject> element = CreateObject("Frame");
    element->SetPosition(Vec2(200, 100));
    const Ref<SceneObject> portrait = CreateObject("Portrait");
    portrait->AddComponent<IgnoreCameraScale>();
    portrait->AddComponent<Pin>()->PinTo(element);
    controller->SetScrollTarget(Vec2(30, 10), 0.1f);
    controller->SetTargetScale(6.5f);

    for (int frame = 0; frame < 240; ++frame) {
        game.Step();
        ASSERT_LT(Distance(camera->WorldToScreenPoint(portrait->Position2D()), {200, 100}), 0.01f) << frame;
    }
    // The view grew from 5 to 6.5, so the portrait grows by 6.5 / 5 = 1.3 to look the same.
    EXPECT_NEAR(portrait->LocalScale().x, 1.3f, 1e-3f);
}

}
}
