/*
 * Holds helpers for object trees, camera bounds, one-frame waits and polar coordinates. A wait
 * runs as a routine on a shared host component, which is found or created on demand.
 */
#include "foundation/utilities/Utilities.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace Brindlecove {

using namespace Engine;

namespace {

// The parameters are taken by value because the coroutine outlives the call that started it. The
// owner is tested only after the wait, so its destruction in between cancels the callback.
Routine CallNextFrame(Ref<Object> owner, std::function<void()> callback) {
    co_await NextFrame();
    if (owner)
        callback();
}

}

Utilities::RoutineHost& Utilities::RoutineHost::Instance() {
    if (!_instance)
        _instance = FindComponent<RoutineHost>();
    if (!_instance)
        _instance = CreateObject("RoutineHost")->AddComponent<RoutineHost>();
    return *_instance;
}

void Utilities::SetLayerWithChildren(SceneObject& object, std::string_view layerName) {
    object.ForEachInTree([layer = LayerNamed(layerName)](SceneObject& member) { member.SetLayer(layer); });
}

Ref<SceneObject> Utilities::FindChildRecursive(const SceneObject& root, std::string_view name) {
    for (int index = 0; index < root.ChildCount(); ++index) {
        SceneObject& child = root.Child(index);
        if (child.Name() == name)
            return child;
        if (Ref<SceneObject> found = FindChildRecursive(child, name))
            return found;
    }
    return {};
}

bool Utilities::IsInCameraBounds(Vec3 position, const Camera& camera, float margin) {
    // Viewport coordinates run from 0 to 1, so a margin of 0.1 accepts 0.1 to 0.9 on both axes.
    return Rect{Vec2(margin), Vec2(1 - margin)}.Contains(camera.WorldToViewportPoint(position));
}

void Utilities::WaitOneFrame(const Ref<Object>& owner, std::function<void()> callback) {
    RoutineHost::Instance().StartRoutine(CallNextFrame(owner, std::move(callback)));
}

Vec2 PolarUtils::CartesianToPolar(Vec2 position, Vec2 center) {
    const Vec2 offset = position - center;
    // An offset of (3, 4) gives radius 5 and an angle of about 0.927. Angles lie between -pi and
    // pi.
    return {glm::length(offset), std::atan2(offset.y, offset.x)};
}

Vec2 PolarUtils::PolarToCartesian(float radius, float angle, Vec2 center) {
    return center + Vec2(std::cos(angle), std::sin(angle)) * radius;
}

}
