#include "characters/camera/CameraController2D.h"

#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/input/PlayerControlsInputService.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr float snapDistance = 0.00001f;
/// The camera turns to clear the way on almost at once, when a control or a panel comes over it, rather than at the
/// pace at which it follows a walk: what is covered for longer than a moment cannot be seen or pressed.
constexpr float clearanceDelay = 0.0005f;
/// But never faster than a view's height in a second, whatever the window: a clearance that comes, changes or goes at
/// once, as it does when a rider comes past a panel or a place comes out from under a button, would make the view jump.
constexpr float clearanceViewsPerSecond = 1;

/// The share of the remaining way that this frame covers.
float ShareOfTheWay(float delay) {
    return Clamp01(1 - std::pow(delay, Time::Delta()));
}

}

void CameraController2D::Describe(Fields& fields) {
    fields("ManualCamSpeed", manualCamSpeed);
    fields("ExecuteInEditor", ExecuteInEditor);
    fields("BoundsWidth", BoundsWidth);
    fields("BoundsHeight", BoundsHeight);
    fields("BoundsOrigin", BoundsOrigin);
    fields("CameraScrollTo", CameraScrollTo);
    fields("_targetScrollTransform", _targetScrollTransform);
    fields("_targetScrollPosition", _targetScrollPosition);
    fields("Offset", Offset);
    fields("ScrollDelay", ScrollDelay);
    fields("_targetScale", _targetScale);
    fields("ScaleDelay", ScaleDelay);
}

// The scene manager aims the camera before it begins.
void CameraController2D::OnCreated() {
    Cam = GetComponent<Camera>();
    CameraTransform = Owner();
}

void CameraController2D::OnBegin() {
    stepPosition = CameraTransform->Position();
    _updateAtributes();
}

void CameraController2D::SetScrollTarget(const Ref<SceneObject>& target, Vec2 offset) {
    CameraScrollTo = ScrollTo::FollowTarget;
    SetTargetScrollTransform(target);
    Offset = offset;
}

void CameraController2D::SetScrollTarget(const Ref<SceneObject>& target, float delay, Vec2 offset) {
    SetScrollTarget(target, offset);
    ScrollDelay = Clamp01(delay);
}

void CameraController2D::SetScrollTarget(Vec2 point) {
    SetTargetScrollPosition(point);
    Offset = Vec2(0);
}

void CameraController2D::SetScrollTarget(Vec2 point, Vec2 offset) {
    CameraScrollTo = ScrollTo::Position;
    SetTargetScrollPosition(point);
    Offset = offset;
}

void CameraController2D::SetScrollTarget(Vec2 point, float delay, Vec2 offset) {
    SetScrollTarget(point, offset);
    ScrollDelay = Clamp01(delay);
}

void CameraController2D::InstantScrollTo(const Ref<SceneObject>& target) {
    SetScrollTarget(target);
    CameraTransform->SetPosition(target->Position2D());
    shownClearance = Vec2(0);
}

void CameraController2D::InstantScaleTo(float scale) {
    SetTargetScale(scale);
    Cam->orthographicSize = scale;
}

void CameraController2D::FitBoundsToCamera() {
    _updateAtributes();
    BoundsOrigin = CameraTransform->Position2D();
    BoundsWidth = ViewWidth();
    BoundsHeight = ViewHeight();
    _updateAtributes();
}

void CameraController2D::SetTargetScrollTransform(const Ref<SceneObject>& target) {
    if (!_manualControl)
        _targetScrollTransform = target;
}

void CameraController2D::SetTargetScrollPosition(Vec2 point) {
    if (!_manualControl)
        _targetScrollPosition = point;
}

void CameraController2D::SetTargetScale(float scale) {
    if (!_manualControl)
        _targetScale = scale;
}

void CameraController2D::SetManualControl(bool isManual) {
    if (std::exchange(_manualControl, isManual) == isManual)
        return;
    const auto service = CharacterInputManager::FindInputService();
    if (isManual) {
        CameraScrollTo = ScrollTo::Position;
        _targetScrollPosition = CameraTransform->Position2D();
        if (service) {
            service->MoveCamEvent.Add(this, &CameraController2D::SetCameraMoveDirection);
            service->ZoomCamEvent.Add(this, &CameraController2D::ZoomCamera);
        }
        return;
    }
    if (const Ref<EntityManager> entities = EntityManager::Instance(); entities && entities->playerCharacter)
        SetScrollTarget(entities->playerCharacter->Owner());
    if (service) {
        service->MoveCamEvent.Remove(this, &CameraController2D::SetCameraMoveDirection);
        service->ZoomCamEvent.Remove(this, &CameraController2D::ZoomCamera);
    }
}

void CameraController2D::ZoomCamera(float amount) {
    // At 0 there would be no view, and below it the world would stand on its head.
    constexpr float closest = 0.1f;
    _targetScale = std::max(_targetScale + Time::Delta() * amount, closest);
}

void CameraController2D::OnLateFrame() {
    MatchActionMapToMode();
    _targetScrollPosition += cameraMoveDirection * Time::Delta() * manualCamSpeed;
    Scroll();
    _stepTowardScale(_targetScale);
    _updateAtributes();
    if (_manualControl)
        return;
    _boundCameraScale();
    _boundCameraPosition();
}

// Each frame, because the menu in which the mode is switched brings back the map that it found when it closes.
void CameraController2D::MatchActionMapToMode() const {
    const auto service = CharacterInputManager::FindInputService();
    if (!service)
        return;
    PlayerControls& controls = service->Controls();
    if (_manualControl && service->CurrentActionMap() == controls.PlayerCharacter())
        service->SetCurrentActionMap(controls.Camera());
    else if (!_manualControl && service->CurrentActionMap() == controls.Camera())
        service->SetCurrentActionMap(controls.PlayerCharacter());
}

void CameraController2D::Scroll() {
    if (CameraScrollTo != ScrollTo::FollowTarget || !_targetScrollTransform)
        shownClearance = Vec2(0);
    if (CameraScrollTo == ScrollTo::FollowTarget && _targetScrollTransform) {
        // The camera stands where it follows to, plus the clearance shown so far; each eases at its own pace.
        const Vec2 shownBefore = shownClearance;
        const Vec2 eased = Lerp(shownClearance, Clearance, ShareOfTheWay(clearanceDelay)) - shownClearance;
        const float fastest = clearanceViewsPerSecond * ViewHeight() * Time::Delta();
        shownClearance += glm::length(eased) > fastest ? eased * (fastest / glm::length(eased)) : eased;
        CameraTransform->SetPosition(CameraTransform->Position() + Vec3(shownClearance - shownBefore, 0));
        _stepTowardPosition(Vec2(Physics::DrawnPosition(*_targetScrollTransform)) + Offset + shownClearance);
    } else if (CameraScrollTo == ScrollTo::Position) {
        _stepTowardPosition(_targetScrollPosition + Offset);
    }
}

void CameraController2D::_updateAtributes() {
    bounds = Rect::FromCenter(BoundsOrigin, {BoundsWidth, BoundsHeight});
    viewSize = 2 * Cam->orthographicSize * Vec2(Cam->Aspect(), 1);
    viewPort = Rect::FromCenter(CameraTransform->Position2D(), viewSize);
}

void CameraController2D::_stepTowardPosition(Vec2 target) {
    const Vec3 position = CameraTransform->Position();
    if (glm::distance(position, Vec3(target, 0)) < snapDistance)
        stepPosition = Vec3(target, 0);
    else
        stepPosition = Vec3(Lerp(Vec2(position), target, ShareOfTheWay(ScrollDelay)), position.z);
    CameraTransform->SetPosition(stepPosition);
}

void CameraController2D::_stepTowardScale(float target) {
    float& scale = Cam->orthographicSize;
    scale = std::abs(scale - target) < snapDistance ? target : Lerp(scale, target, ShareOfTheWay(ScaleDelay));
}

void CameraController2D::_boundCameraScale() {
    const bool isTooTall = ViewHeight() > BoundsHeight;
    const bool isTooWide = ViewWidth() > BoundsWidth;
    if (isTooTall)
        Cam->orthographicSize = BoundsHeight / 2;
    if (isTooWide)
        Cam->orthographicSize = BoundsWidth / Cam->Aspect() / 2;
    if (isTooTall || isTooWide)
        SetTargetScale(Cam->orthographicSize);
}

void CameraController2D::_boundCameraPosition() {
    const Vec2 position = CameraTransform->Position2D();
    const Vec2 clamped = ClampIntoBounds(position);
    if (Distance(position, clamped) < snapDistance)
        return;
    CameraTransform->SetPosition(clamped);
    PullFixedTargetTo(clamped);
}

Vec3 CameraController2D::_boundPosition(Vec3) {
    const Vec2 clamped = ClampIntoBounds(stepPosition);
    if (clamped != Vec2(stepPosition))
        PullFixedTargetTo(clamped);
    return {clamped, CameraTransform->Position().z};
}

Vec2 CameraController2D::ClampIntoBounds(Vec2 position) const {
    if (ViewPortLeft() < BoundsLeft())
        position.x = BoundsLeft() + ViewWidth() / 2;
    if (ViewPortRight() > BoundsRight())
        position.x = BoundsRight() - ViewWidth() / 2;
    if (ViewPortTop() > BoundsTop())
        position.y = BoundsTop() - ViewHeight() / 2;
    if (ViewPortBottom() < BoundsBottom())
        position.y = BoundsBottom() + ViewHeight() / 2;
    return position;
}

void CameraController2D::PullFixedTargetTo(Vec2 point) {
    if (CameraScrollTo != ScrollTo::FollowTarget)
        SetTargetScrollPosition(point);
}

}
