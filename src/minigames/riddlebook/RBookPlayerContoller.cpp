/*
 * Turns stick input into rotation of the sphere. Dragging and the Move action both end in
 * MoveWithJoystick, which stores moveAxis; OnFrame applies that value through Move for as long as
 * play is on. Reset takes the opposite path, easing the sphere back to the rotation recorded at
 * creation and then having the pins placed again.
 */
#include "minigames/riddlebook/RBookPlayerContoller.h"

#include "characters/CharacterInputManager.h"
#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"
#include "engine/ui/RectTransform.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "minigames/help/MinigameHelpManager.h"
#include "minigames/riddlebook/RBookHologramPointsPlacer.h"
#include "minigames/riddlebook/RBookManager.h"

namespace Brindlecove {

using namespace Engine;

Ref<Services::PlayerControlsInputService> RBookPlayerContoller::InputService() {
    return CharacterInputManager::FindInputService();
}

void RBookPlayerContoller::Describe(Fields& fields) {
    fields("parentSphereObj", parentSphereObj);
    fields("sphereObj", sphereObj);
    fields("playerAnimator", playerAnimator);
    fields("rotateSpeed", rotateSpeed);
    fields("m_MovementRange", m_MovementRange);
    fields("sphereStartPos", sphereStartPos);
}

void RBookPlayerContoller::Validate(Validator& validator) const {
    validator.Require(parentSphereObj && sphereObj && playerAnimator,
                      "the stick needs the pivot, the sphere and the avatar's animator");
    validator.Require(m_MovementRange > 0, "the knob needs room to move");
}

// Both are read before anything turns the sphere: Move returns it to this parent, and Reset to
// this rotation.
void RBookPlayerContoller::OnCreated() {
    originalParent = parentSphereObj->Parent();
    sphereStartRotation = sphereObj->EulerAngles();
}

void RBookPlayerContoller::OnActivated() {
    InputService()->MoveEvent.Add(this, &RBookPlayerContoller::MoveWithJoystick);
}

void RBookPlayerContoller::OnDeactivated() {
    if (CharacterInputManager::Instance())
        InputService()->MoveEvent.RemoveAll(this);
}

void RBookPlayerContoller::OnFrame() {
    if (RBookManager::Instance()->CanInteract())
        Move(moveAxis);
}

void RBookPlayerContoller::OnPointerDown(const PointerEventData& eventData) {
    spherePointerDownPos = PointInParent(eventData);
}

void RBookPlayerContoller::OnDrag(const PointerEventData& eventData) {
    // Caps the offset's length and keeps its direction. With a range of 50, a drag of (60, 80)
    // becomes (30, 40) and the axis (0.6, 0.8); a drag of (0, 20) stays whole and gives (0, 0.4).
    const Vec2 offset = MoveTowards(Vec2(0), PointInParent(eventData) - spherePointerDownPos, m_MovementRange);
    PlaceKnob(offset);
    MoveWithJoystick(offset / m_MovementRange);
}

// Clears the axis directly, since MoveWithJoystick would count the release as input.
void RBookPlayerContoller::OnPointerUp(const PointerEventData&) {
    PlaceKnob(Vec2(0));
    moveAxis = Vec2(0);
}

// The search starts at the parent because the knob's own rectangle moves with the drag. A point
// that cannot be converted counts as zero.
Vec2 RBookPlayerContoller::PointInParent(const PointerEventData& eventData) const {
    const Ref<RectTransform> area = Owner().Parent()->GetComponentInParent<RectTransform>();
    return area->ScreenToLocal(eventData.position).value_or(Vec2(0));
}

void RBookPlayerContoller::PlaceKnob(Vec2 offset) {
    RectTransform::Of(Owner()).SetAnchoredPosition(Vec2(sphereStartPos) + offset);
}

// Any call counts as activity, even with a zero direction: it resets the help timer and lets
// obstacles move and harm.
void RBookPlayerContoller::MoveWithJoystick(Vec2 direction) {
    moveAxis = direction;
    MinigameHelpManager::Instance()->ReleaseAllActionsInList();
    MinigameHelpManager::Instance()->ResetTimeInteraction();
    RBookManager::Instance()->playerInvencible = false;
}

// The pivot is levelled while the sphere is detached, then turned with the sphere attached, so
// each step is about the world's axes however the sphere lies. This order matters, and SetParent
// has to keep the world pose for the steps to add up. Stick (1, 0) at speed 10 for 0.02 seconds
// gives 0.2 degrees about y.
void RBookPlayerContoller::Move(Vec2 stick) {
    parentSphereObj->SetEulerAngles(Vec3(0));
    sphereObj->SetParent(parentSphereObj);
    parentSphereObj->SetEulerAngles(Vec3(-stick.y, stick.x, 0) * rotateSpeed * Time::Delta());
    sphereObj->SetParent(originalParent);
}

void RBookPlayerContoller::Reset() {
    constexpr float duration = 1;
    // Placement waits for the turn to end because clearance is measured in world space; turning
    // afterwards could carry a pin onto the avatar.
    Tweens::Rotate(*sphereObj, sphereStartRotation, duration).TieTo(*this).OnComplete([this] {
        playerAnimator->SetTrigger("ObstacleReverse");
        RBookManager::Instance()->pointsPlacer->Initialize();
    });
}

}
