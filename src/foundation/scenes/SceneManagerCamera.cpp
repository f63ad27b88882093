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

void SceneManager::ResetDefaultCamera() {
    constexpr float smoothness = 0.1f;
    SetCameraFocusToPlayer();
    SetCameraTargetScale(explorationScale, smoothness);
    SetCameraOffset({0, 0});
}

void SceneManager::AutoFocusAroundPlayer() {
    constexpr float reach = 7;
    constexpr Vec2 padding{10, 5};
    std::vector<Vec3> points;
    for (const Ref<Collider2D>& collider : Physics::OverlapCircle(EntityManager::Instance()->PlayerPosition(), reach)) {
        if (collider->GetComponent<Character>())
            points.push_back(collider->Owner().Position());
    }
    AutoFocus(points, padding);
}

void SceneManager::AutoFocus(const std::vector<Vec3>& points, Vec2 padding) {
    constexpr float closestScale = 4;
    if (points.empty() || !cameraController)
        return;
    CameraController2D& camera = *cameraController;
    const WorldRect view{camera.ViewPortLeft(), camera.ViewPortRight(), camera.ViewPortTop(), camera.ViewPortBottom()};
    Rect around{points.front(), points.front()};
    for (const Vec2 point : points)
        around = {glm::min(around.min, point), glm::max(around.max, point)};
    const WorldRect box{around.min.x - padding.x, around.max.x + padding.x, around.max.y + padding.y,
                        around.min.y - padding.y};
    camera.SetScrollTarget(box.Center());

    const bool isWide = box.AspectRatio() > 1;
    const float share = box.AspectRatio() > view.AspectRatio()
                            ? std::min(box.Width(), box.Height()) / (isWide ? view.Height() : view.Width())
                            : std::max(box.Width(), box.Height()) / (isWide ? view.Width() : view.Height());
    camera.SetTargetScale(std::max(closestScale, Camera::Main()->orthographicSize * share));
    camera.CameraScrollTo = CameraController2D::ScrollTo::Position;
}

}
