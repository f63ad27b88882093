#include "ui/hud/TouchTracker.h"

#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "quests/ObjectiveTrigger.h"
#include "world/props/Lever.h"

namespace Brindlecove::UI::OnScreenControls {

using namespace Engine;

namespace {

/// Whoever stands in a ring rises about this far above it, and this far to either side; a press there means the ring.
constexpr float standingHeight = 2.2f;
constexpr float standingHalfWidth = 0.6f;
/// The drawn ring reaches a little past a small objective's area.
constexpr float drawnRingHalfWidth = 1;
/// A picture larger than this, such as a house beside the ring, is a place of its own rather than a part of the ring.
constexpr float largestThingAtARing = 3.5f;
/// A hand that shakes this much, as a share of the screen's height, still holds the same place.
constexpr float steadyShare = 0.03f;
/// A press this near a lever or a plate, in world units, means it: they are small, and drawn a little larger than
/// the area that they react to.
constexpr float leverReach = 0.35f;

float RadiusOf(const ObjectiveTrigger& trigger) {
    const Ref<CircleCollider2D> circle = trigger.GetComponent<CircleCollider2D>();
    return circle ? circle->Radius() : 0;
}

/// Whether the point lies on the picture of something that stands at the ring, such as a picture stand, a telescope or
/// a chart table: whatever of modest size stands in the way within the ring.
bool OnWhatStandsAtTheRing(Vec2 ring, float reach, Vec2 point) {
    for (const Ref<Collider2D>& collider : Physics::OverlapCircle(ring, reach)) {
        if (collider->IsTrigger())
            continue;
        const Ref<SpriteRenderer> picture = collider->GetComponent<SpriteRenderer>();
        if (!picture || !picture->sprite)
            continue;
        const Rect drawn = picture->Bounds();
        if (drawn.Width() <= largestThingAtARing && drawn.Height() <= largestThingAtARing && drawn.Contains(point))
            return true;
    }
    return false;
}

bool Covers(const ObjectiveTrigger& trigger, Vec2 point) {
    const Vec2 ring = trigger.Owner().Position2D();
    const Vec2 offset = point - ring;
    const float reach = std::max(RadiusOf(trigger), drawnRingHalfWidth);
    const bool onTheRing = glm::length(offset) <= reach;
    const bool onWhoStandsThere =
        std::abs(offset.x) <= standingHalfWidth && offset.y >= 0 && offset.y <= standingHeight;
    return onTheRing || onWhoStandsThere || OnWhatStandsAtTheRing(ring, reach, point);
}

/// The armed objective under the point, the nearest one if several are.
Ref<ObjectiveTrigger> PlaceAt(Vec2 point) {
    Ref<ObjectiveTrigger> nearest;
    for (const Ref<ObjectiveTrigger>& trigger : ObjectiveTrigger::InWorld()) {
        if (!trigger->active || !Covers(*trigger, point))
            continue;
        if (!nearest || Distance(trigger->Owner().Position2D(), point) < Distance(nearest->Owner().Position2D(), point))
            nearest = trigger;
    }
    return nearest;
}

/// The area of a lever or a plate, where a player stands on it.
Rect AreaOf(const Lever& lever) {
    const Ref<BoxCollider2D> box = lever.GetComponent<BoxCollider2D>();
    return box ? box->Bounds() : Rect{lever.Owner().Position2D(), lever.Owner().Position2D()};
}

/// The lever or plate under the point, if any: the nearest one.
Ref<Lever> LeverAt(Vec2 point) {
    Ref<Lever> nearest;
    float nearestDistance = 0;
    for (const Ref<Lever>& lever : Lever::InWorld()) {
        const Rect area = AreaOf(*lever);
        const Rect reached{area.min - Vec2(leverReach), area.max + Vec2(leverReach)};
        if (lever->isGold || !reached.Contains(point))
            continue;
        const float distance = Distance(area.Center(), point);
        if (!nearest || distance < nearestDistance) {
            nearest = lever;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}

void TouchTracker::OnBegin() {
    Services::PlayerControlsInputService& input = *CharacterInputManager::FindInputService();
    input.ActionMapChangedEvent.Add(this, &TouchTracker::OnActionMapChanged);
    OnActionMapChanged(input.CurrentActionMap());
}

void TouchTracker::OnActionMapChanged(InputActionMap* map) {
    const Ref<Services::PlayerControlsInputService> input = CharacterInputManager::FindInputService();
    if (!input)
        return;
    SetEnabled(map == input->Controls().PlayerCharacter());
    // A finger that stays down must not go on steering the player behind a menu.
    if (!Enabled() && isHolding)
        OnPointerUp({});
}

void TouchTracker::OnPointerDown(const PointerEventData& eventData) {
    if (!Enabled())
        return;
    isHolding = true;
    position = eventData.position;
    holdsPlace = false;
    AimAt(position);
}

void TouchTracker::OnDrag(const PointerEventData& eventData) {
    if (!Enabled())
        return;
    position = eventData.position;
    const bool steady = Distance(position, heldFrom) <= steadyShare * static_cast<float>(Screen::Height());
    if (!holdsPlace || (!steady && !StillHoldsPlace(position)))
        AimAt(position);
}

bool TouchTracker::StillHoldsPlace(Vec2 screenPoint) const {
    // The camera runs ahead of the walk, and the ground slides away under a pointer that is held still; a hand that
    // drifts a little has moved from the place where it pressed by as much, not onto whatever the view has brought.
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return false;
    const Vec2 moved = camera->ScreenToWorldPoint(screenPoint) - camera->ScreenToWorldPoint(heldFrom);
    const Vec2 pointed = heldAt + moved;
    if (heldPlace)
        return heldPlace->active && Covers(*heldPlace, pointed);
    if (!heldLever)
        return false;
    const Rect area = AreaOf(*heldLever);
    return Rect{area.min - Vec2(leverReach), area.max + Vec2(leverReach)}.Contains(pointed);
}

void TouchTracker::OnPointerUp(const PointerEventData&) {
    CharacterInputManager::Instance()->MovePlayer({0, 0});
    isHolding = false;
    enteredDeadzone = false;
    holdsPlace = false;
    heldPlace = nullptr;
    heldLever = nullptr;
}

void TouchTracker::AimAt(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    const Vec2 world = camera ? camera->ScreenToWorldPoint(screenPoint) : Vec2(0);
    heldPlace = camera ? PlaceAt(world) : nullptr;
    heldLever = camera && !heldPlace ? LeverAt(world) : nullptr;
    holdsPlace = heldPlace || heldLever;
    heldFrom = screenPoint;
    heldAt = world;
}

void TouchTracker::OnFrame() {
    // When a fight takes the camera off the player, the view jumps, and the ground under a pointer held still with it:
    // the hold ends there, and the next press walks again.
    const bool cameraFollowsPlayer = CharacterInputManager::Instance()->cameraControl;
    if (std::exchange(cameraFollowedPlayer, cameraFollowsPlayer) && !cameraFollowsPlayer && isHolding)
        OnPointerUp({});
    const Ref<Camera> camera = Camera::Main();
    if (!isHolding || !camera)
        return;
    if (holdsPlace)
        WalkIntoHeldPlace();
    else
        enteredDeadzone =
            CharacterInputManager::Instance()->TapToMove(camera->ScreenToWorldPoint(position), enteredDeadzone);
}

void TouchTracker::WalkIntoHeldPlace() {
    CharacterInputManager& input = *CharacterInputManager::Instance();
    const Ref<EntityManager> entities = EntityManager::Instance();
    const Ref<Character> player = entities ? entities->playerCharacter : nullptr;
    if (!player || input.IsInputLocked()) {
        input.MovePlayer(Vec2(0));
        return;
    }
    const Vec2 middle = input.PlayerMiddle();
    if (heldLever) {
        // On a lever or a plate the player's middle stands within its area, so that the feet are well on it.
        const Rect area = AreaOf(*heldLever);
        if (area.Contains(middle)) {
            input.MovePlayer(Vec2(0));
            enteredDeadzone = true;
            return;
        }
        input.MovePlayer(input.HeldWalkHeading(area.Center()));
        return;
    }
    // A ring whose objective has been met is gone; the player stays where it was met until the pointer moves on.
    const bool arrived =
        !heldPlace || !heldPlace->active || Distance(middle, heldPlace->Owner().Position2D()) <= RadiusOf(*heldPlace);
    if (arrived) {
        input.MovePlayer(Vec2(0));
        enteredDeadzone = true;
        return;
    }
    input.MovePlayer(input.HeldWalkHeading(heldPlace->Owner().Position2D()));
}

}
