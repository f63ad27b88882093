#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Camera;
}

namespace Brindlecove {

/// Eases the world camera towards an object or a point and towards a size, and keeps its view inside a rectangle.
///
/// A scale is half the view's height in world units. A delay is the share of the way that is still left after one
/// second, at any frame rate: 0 jumps, 1 never moves. In manual mode, a debug tool, the player flies the camera, the
/// targets cannot be set and the bounds do not hold.
class CameraController2D : public Engine::Component {
public:
    enum class ScrollTo { Nothing, Position, FollowTarget };

    void Describe(Engine::Fields& fields) override;

    // A form without an offset clears the offset; one without a delay keeps the delay.
    void SetScrollTarget(const Engine::Ref<Engine::SceneObject>& target, Engine::Vec2 offset = Engine::Vec2(0));
    void SetScrollTarget(const Engine::Ref<Engine::SceneObject>& target, float delay,
                         Engine::Vec2 offset = Engine::Vec2(0));
    /// Alone among these it leaves `CameraScrollTo` as it is.
    void SetScrollTarget(Engine::Vec2 point);
    void SetScrollTarget(Engine::Vec2 point, Engine::Vec2 offset);
    void SetScrollTarget(Engine::Vec2 point, float delay, Engine::Vec2 offset = Engine::Vec2(0));

    void InstantScrollTo(const Engine::Ref<Engine::SceneObject>& target);
    void InstantScaleTo(float scale);
    /// Makes the present view the bounds.
    void FitBoundsToCamera();

    const Engine::Ref<Engine::SceneObject>& TargetScrollTransform() const { return _targetScrollTransform; }
    void SetTargetScrollTransform(const Engine::Ref<Engine::SceneObject>& target);
    Engine::Vec2 TargetScrollPosition() const { return _targetScrollPosition; }
    void SetTargetScrollPosition(Engine::Vec2 point);
    float TargetScale() const { return _targetScale; }
    void SetTargetScale(float scale);

    bool ManualControl() const { return _manualControl; }
    /// Switching it off goes back to following the player.
    void SetManualControl(bool isManual);
    Engine::Vec2 ManualCamSpeed() const { return manualCamSpeed; }
    void SetManualCamSpeed(Engine::Vec2 speed) { manualCamSpeed = speed; }
    Engine::Vec2 CameraMoveDirection() const { return cameraMoveDirection; }
    void SetCameraMoveDirection(Engine::Vec2 direction) { cameraMoveDirection = direction; }
    void ZoomCamera(float amount);

    // The bounds and the view as the latest step measured them.
    float BoundsLeft() const { return bounds.min.x; }
    float BoundsRight() const { return bounds.max.x; }
    float BoundsTop() const { return bounds.max.y; }
    float BoundsBottom() const { return bounds.min.y; }
    float ViewWidth() const { return viewSize.x; }
    float ViewHeight() const { return viewSize.y; }
    float ViewPortLeft() const { return viewPort.min.x; }
    float ViewPortRight() const { return viewPort.max.x; }
    float ViewPortTop() const { return viewPort.max.y; }
    float ViewPortBottom() const { return viewPort.min.y; }

    /// Where the latest scroll step would stand inside the bounds. A fixed target outside them is pulled back there.
    Engine::Vec3 _boundPosition(Engine::Vec3 unused = Engine::Vec3(0));

    /// For authoring tools; it has no effect in play.
    bool ExecuteInEditor = false;
    float BoundsWidth = 18;
    float BoundsHeight = 11;
    /// The centre of the bounds.
    Engine::Vec2 BoundsOrigin{0};
    ScrollTo CameraScrollTo = ScrollTo::Nothing;
    /// Added to the followed object's position or to the target point.
    Engine::Vec2 Offset{0};
    /// Added to the followed object's position as well, so that the way on shows clear of the on-screen controls.
    Engine::Vec2 Clearance{0};
    /// How much of `Clearance` the camera has moved by so far: where it follows to, the camera stands that far off.
    Engine::Vec2 ShownClearance() const { return shownClearance; }
    float ScrollDelay = 0.01f;
    float ScaleDelay = 0.1f;
    Engine::Ref<Engine::Camera> Cam;
    Engine::Ref<Engine::SceneObject> CameraTransform;

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnLateFrame() override;

private:
    void MatchActionMapToMode() const;
    void Scroll();
    void _updateAtributes();
    void _stepTowardPosition(Engine::Vec2 target);
    void _stepTowardScale(float target);
    void _boundCameraScale();
    void _boundCameraPosition();
    Engine::Vec2 ClampIntoBounds(Engine::Vec2 position) const;
    void PullFixedTargetTo(Engine::Vec2 point);

    /// World units a second at full input.
    Engine::Vec2 manualCamSpeed{10, 10};
    /// How much of `Clearance` the camera has moved by so far.
    Engine::Vec2 shownClearance{0};
    bool _manualControl = false;
    Engine::Ref<Engine::SceneObject> _targetScrollTransform;
    Engine::Vec2 _targetScrollPosition{0};
    float _targetScale = 5;
    Engine::Rect bounds;
    Engine::Vec2 viewSize{0};
    Engine::Rect viewPort;
    Engine::Vec2 cameraMoveDirection{0};
    Engine::Vec3 stepPosition{0};
};

}
