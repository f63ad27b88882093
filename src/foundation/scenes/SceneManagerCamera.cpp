/*
 * Passes camera wishes on to the controller of the running world scene and works out a framing
 * that keeps a group of characters in view. Without a controller the requests do nothing, so
 * callers need not ask first. AutoFocusAroundPlayer collects the points, AutoFocus fits a padded
 * box around them, and LiftAbovePanel corrects the result for a panel at the bottom.
 */
#include "foundation/scenes/SceneManager.h"

#include "characters/EntityManager.h"
#include "characters/camera/CameraController2D.h"
#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Brindlecove {

using namespace Engine;

void SceneManager::SetCameraFocus(const Ref<SceneObject>& target, float smoothness) {
    if (cameraController)
        cameraController->SetScrollTarget(target, smoothness);
}

void SceneManager::SetCameraFocus(Vec2 point, float smoothness) {
    if (cameraController)
        cameraController->SetScrollTarget(point, smoothness);
}

void SceneManager::SetCameraTargetScale(float scale, float smoothness) {
    if (!cameraController)
        return;
    cameraController->SetTargetScale(scale);
    cameraController->ScaleDelay = smoothness;
}

void SceneManager::SetCameraOffset(Vec2 offset) {
    if (cameraController)
        cameraController->Offset = offset;
}

void SceneManager::SetCameraFocusToPlayer() {
    if (const Ref<Character> player = EntityManager::Instance()->playerCharacter; player && cameraController)
        cameraController->SetScrollTarget(player->Owner());
}

// Takes back the three things a scripted shot can change: focus, scale and offset.
void SceneManager::ResetDefaultCamera() {
    constexpr float smoothness = 0.1f;
    SetCameraFocusToPlayer();
    SetCameraTargetScale(explorationScale, smoothness);
    SetCameraOffset({0, 0});
}

void SceneManager::AutoFocusAroundPlayer(float coveredBelow) {
    constexpr float reach = 7;
    constexpr Vec2 padding{10, 5};
    std::vector<Vec3> points;
    for (const Ref<Collider2D>& collider : Physics::OverlapCircle(EntityManager::Instance()->PlayerPosition(), reach)) {
        // A character with several colliders may be listed more than once, which does not change
        // the box around the points. If nobody is found, AutoFocus leaves the camera as it is.
        if (collider->GetComponent<Character>())
            points.push_back(collider->Owner().Position());
    }
    AutoFocus(points, padding, coveredBelow);
}

namespace {

/// How far to move the view down so that the lowest point stands above a panel over the view's bottom, without pushing
/// the highest point's head out at the top. `scale` is half the view's height.
float LiftAbovePanel(float center, const Rect& points, float scale, float coveredBelow) {
    constexpr float headroom = 3;
    constexpr float footroom = 0.5f;
    // With the centre at 0, a scale of 5 and 0.4 covered, the panel's top is at -1. Points from -2
    // to 1 then ask for a lift of 1.5, but the headroom leaves room for 1, so the result is 1.
    const float panelTop = center - scale + 2 * scale * coveredBelow;
    const float room = std::max(0.f, center + scale - points.max.y - headroom);
    // The lower bound keeps the view still when the points already clear the panel. The room is
    // never negative, as std::clamp needs its bounds in order.
    return std::clamp(panelTop + footroom - points.min.y, 0.f, room);
}

}

void SceneManager::AutoFocus(const std::vector<Vec3>& points, Vec2 padding, float coveredBelow) {
    constexpr float closestScale = 4;
    if (points.empty() || !cameraController)
        return;
    CameraController2D& camera = *cameraController;
    const WorldRect view{camera.ViewPortLeft(), camera.ViewPortRight(), camera.ViewPortTop(), camera.ViewPortBottom()};
    // Starts from a real point, since a box started at zero would always take in the world's
    // origin.
    Rect around{points.front(), points.front()};
    for (const Vec2 point : points)
        around = {glm::min(around.min, point), glm::max(around.max, point)};
    const WorldRect box{around.min.x - padding.x, around.max.x + padding.x, around.max.y + padding.y,
                        around.min.y - padding.y};

    // A group wider than the view is fitted by its width, a taller one by its height, so that nobody is cut off.
    const float share = std::max(box.Width() / view.Width(), box.Height() / view.Height());
    // For a view of 20 by 10 at size 5, a box of 24 by 11 has shares of 1.2 and 1.1, which gives a
    // scale of 6. A share of 0.5 would give 2.5 and is raised to 4.
    const float scale = std::max(closestScale, Camera::Main()->orthographicSize * share);
    camera.SetTargetScale(scale);
    // Moving the view's centre down makes the points appear higher on the screen.
    camera.SetScrollTarget(box.Center() - Vec2(0, LiftAbovePanel(box.Center().y, around, scale, coveredBelow)));
    // SetUpCamera leaves the controller following a target, while this shot holds a fixed point.
    camera.CameraScrollTo = CameraController2D::ScrollTo::Position;
}

}
