#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Brindlecove::Engine {

/// An orthographic view along z that fills the screen. Nothing is cut off by its depth.
///
/// Screen points are pixels and viewport points run from 0 to 1, both from the lower-left corner. Their z is the
/// distance in front of the camera.
class Camera : public Component {
public:
    /// The camera that the world is seen through: of the active ones, the last to become so. None when there is none.
    static Ref<Camera> Main();

    void Describe(Fields& fields) override;

    /// Width over height.
    float Aspect() const;
    /// The part of the world that is in view.
    Rect View() const;
    /// Screen pixels to a world unit.
    float PixelsPerUnit() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    /// The same for callers to whom depth means nothing.
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Mat4 WorldToScreen() const;

    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    Color backgroundColor = Color::Black();
    /// The distance in front of the camera at which things can be put to be nearest to the viewer.
    float nearClipPlane = 0.3f;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

}
