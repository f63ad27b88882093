/*
 * Converts between world, screen and viewport points for an orthographic camera, and keeps the
 * render system's list of active cameras. The conversions share one scale, taken from the screen's
 * height, and put the owner's position at the middle of the screen. The viewport versions go
 * through the screen ones.
 */
#include "engine/render/Camera.h"

#include "engine/content/Fields.h"
#include "engine/core/System.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace Brindlecove::Engine {

Ref<Camera> Camera::Main() {
    const auto& cameras = GetSystem<RenderSystem>().cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::Describe(Fields& fields) {
    fields("orthographicSize", orthographicSize);
    fields("backgroundColor", backgroundColor);
    fields("nearClipPlane", nearClipPlane);
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

Rect Camera::View() const {
    const Vec2 center(Owner().Position());
    // The owner's rotation plays no part here: the box stays upright.
    const Vec2 half(orthographicSize * Aspect(), orthographicSize);
    return {center - half, center + half};
}

float Camera::PixelsPerUnit() const {
    constexpr float smallestSize = 0.001f;
    // The view is twice `orthographicSize` high: at size 5, a screen 1080 pixels high gives 108
    // pixels to a unit. The lower bound keeps a size of zero or less from dividing by zero or
    // mirroring the picture.
    return Screen::Size().y / (2 * std::max(orthographicSize, smallestSize));
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    // For a unit quaternion the conjugate is the inverse, so this undoes the camera's turn.
    const Vec3 seen = glm::conjugate(Owner().Rotation()) * (world - Owner().Position());
    return {Vec2(seen) * PixelsPerUnit() + Screen::Size() / 2.0f, seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 seen((Vec2(screen) - Screen::Size() / 2.0f) / PixelsPerUnit(), screen.z);
    return Owner().Position() + Owner().Rotation() * seen;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    // Dividing by 1 leaves the depth in world units.
    return WorldToScreenPoint(world) / Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return ScreenToWorldPoint(viewport * Vec3(Screen::Size(), 1));
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    return WorldToScreenPoint(Vec3(world, 0));
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    return ScreenToWorldPoint(Vec3(screen, 0));
}

Mat4 Camera::WorldToScreen() const {
    const float scale = PixelsPerUnit();
    const Mat4 toPixels = glm::scale(glm::translate(Mat4(1), Vec3(Screen::Size() / 2.0f, 0)), Vec3(scale, scale, 1));
    // Applied from right to left: move, turn back, scale, then shift to the middle, as in
    // `WorldToScreenPoint`.
    return glm::translate(toPixels * glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

void Camera::OnActivated() {
    GetSystem<RenderSystem>().cameras.push_back(this);
}

void Camera::OnDeactivated() {
    std::erase(GetSystem<RenderSystem>().cameras, this);
}

}
