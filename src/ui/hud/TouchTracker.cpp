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
#include "foundation/scenes/SceneManager.h"
#include "foundation/scenes/TransitionTriggerArea.h"
#include "quests/ObjectiveTrigger.h"
#include "quests/pointers/ObjectivePointer.h"
#include "ui/UIManager.h"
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
/// A pointer this near the window's left or right side, as a share of its width, is held at the side.
constexpr float sideShare = 0.1f;
/// A hand that shakes this much, as a share of the screen's height, still holds the same place.
constexpr float steadyShare = 0.03f;
/// A press this near a lever or a plate, in world units, means it: they are small, and drawn a little larger than
/// the area that they react to.
constexpr float leverReach = 0.35f;
/// A player this near the point that an arrow leads to, where no ring or exit is, has come there.
constexpr float arrowPointReach = 1;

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

/// The ring that the player at this point, walking this way, is about to walk into, where walking in is enough to meet
/// its objective. One that the player already stands in, walks away from or would pass beside is not: the pointer
/// leads them on, and a side quest's start beside the way does not draw them in.
Ref<ObjectiveTrigger> RingComingIn(Vec2 middle, Vec2 heading) {
    // A step or so at a rider's speed, beyond the body's reach.
    constexpr float margin = 0.5f;
    const Vec2 way = Normalized(heading);
    for (const Ref<ObjectiveTrigger>& trigger : ObjectiveTrigger::InWorld()) {
        const Ref<CircleCollider2D> area = trigger->GetComponent<CircleCollider2D>();
        if (!trigger->active || trigger->actionType != ObjectiveActionType::None || !area)
            continue;
        const Vec2 towards = trigger->Owner().Position2D() - middle;
        const float apart = glm::length(towards);
        const float ahead = glm::dot(towards, way);
        const float beside = std::abs(towards.x * way.y - towards.y * way.x);
        if (apart > area->Radius() && apart <= area->Radius() + margin && ahead > 0 && beside <= area->Radius())
            return trigger;
    }
    return nullptr;
}

/// The arrow drawn under the screen point, if any.
Ref<ObjectivePointer> ArrowAt(Vec2 screenPoint) {
    const Ref<UIManager> ui = UIManager::Instance();
    if (!ui || !ui->questPointersRoot)
        return nullptr;
    for (const Ref<ObjectivePointer>& arrow : ui->questPointersRoot->GetComponentsInChildren<ObjectivePointer>()) {
        if (arrow->IsDrawnAt(screenPoint))
            return arrow;
    }
    return nullptr;
}

/// The open exit under the point: on its area, or where whoever stands in it rises above it.
Ref<TransitionTriggerArea> ExitAt(Vec2 point) {
    const Ref<SceneManager> scenes = SceneManager::Instance();
    if (!scenes)
        return nullptr;
    for (const Ref<TransitionTriggerArea>& exit : scenes->transitionTriggers) {
        const Ref<CircleCollider2D> area = exit ? exit->GetComponent<CircleCollider2D>() : nullptr;
        if (!area || !area->IsActiveAndEnabled() || exit->isLocked)
            continue;
        const Vec2 offset = point - area->Owner().Position2D() - area->Offset();
        const bool onWhoStandsThere =
            std::abs(offset.x) <= area->Radius() && offset.y >= 0 && offset.y <= standingHeight;
        if (glm::length(offset) <= area->Radius() || onWhoStandsThere)
            return exit;
    }
    return nullptr;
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
    AimAt(position, true);
}

void TouchTracker::OnDrag(const PointerEventData& eventData) {
    if (!Enabled())
        return;
    position = eventData.position;
    const bool steady = Distance(position, heldFrom) <= steadyShare * static_cast<float>(Screen::Height());
    if (!holdsPlace || (!steady && !StillHoldsPlace(position)))
        AimAt(position, false);
}

bool TouchTracker::StillHoldsPlace(Vec2 screenPoint) const {
    // The arrow goes along with the player, and the place that it leads to lies elsewhere: a hand that stays on it, or
    // near where it pressed, still means the way that it pointed.
    if (holdsArrow)
        return Distance(screenPoint, heldFrom) <= 2 * steadyShare * static_cast<float>(Screen::Height()) ||
               ArrowAt(screenPoint);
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
    heldExit = nullptr;
    holdsArrow = false;
    walksToArrowPoint = false;
}

Vec2 TouchTracker::WalkingFrom() {
    const Ref<EntityManager> entities = EntityManager::Instance();
    const Ref<Character> player = entities ? entities->playerCharacter : nullptr;
    if (!player)
        return Vec2(0);
    return (player->actionOrigin ? *player->actionOrigin : player->Owner()).Position2D();
}

void TouchTracker::AimAt(Vec2 screenPoint, bool isPress) {
    const Ref<Camera> camera = Camera::Main();
    const Vec2 world = camera ? camera->ScreenToWorldPoint(screenPoint) : Vec2(0);
    heldGround = world - WalkingFrom();
    heldFrom = screenPoint;
    heldAt = world;
    if (isPress && HoldArrowAt(screenPoint))
        return;
    holdsArrow = false;
    walksToArrowPoint = false;
    // Pressed at the window's side, anywhere from the player's feet to their head, the pointer means that way, across:
    // level with the point that the player walks from, as a child holds it beside the figure rather than its feet.
    // One dragged there is followed where it goes.
    const Ref<EntityManager> entities = EntityManager::Instance();
    const Ref<Character> player = entities ? entities->playerCharacter : nullptr;
    const float width = static_cast<float>(Screen::Width());
    const bool atTheSide = screenPoint.x <= sideShare * width || screenPoint.x >= (1 - sideShare) * width;
    const float aboveTheFeet = player ? world.y - player->Owner().Position2D().y : -1;
    const bool viewFollows = CharacterInputManager::Instance()->cameraControl;
    if (isPress && viewFollows && atTheSide && aboveTheFeet >= 0 && aboveTheFeet <= standingHeight)
        heldGround.y = 0;
    heldPlace = camera ? PlaceAt(world) : nullptr;
    heldLever = camera && !heldPlace ? LeverAt(world) : nullptr;
    heldExit = camera && !heldPlace && !heldLever ? ExitAt(world) : nullptr;
    holdsPlace = heldPlace || heldLever || heldExit;
}

bool TouchTracker::HoldArrowAt(Vec2 screenPoint) {
    // The arrow is drawn just off the player, over whatever lies beside them, often a wall or a post: pressed, it means
    // the way on, not the ground beneath it.
    const Ref<ObjectivePointer> arrow = ArrowAt(screenPoint);
    if (!arrow)
        return false;
    arrowLeadsTo = Vec2(arrow->pointTowardsPosition);
    heldPlace = PlaceAt(arrowLeadsTo);
    heldLever = nullptr;
    heldExit = heldPlace ? nullptr : ExitAt(arrowLeadsTo);
    holdsArrow = true;
    walksToArrowPoint = !heldPlace && !heldExit;
    holdsPlace = true;
    return true;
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
    // What shows under a pointer held still moves as the view follows the player, and may come to be a ring or a way
    // out, which the player is then walked into rather than past. A ring that the walk comes into is held as well, so
    // that the player, on the board too, stops where its objective is met instead of riding on beyond it.
    if (!holdsPlace && !enteredDeadzone) {
        const Vec2 shown = camera->ScreenToWorldPoint(position);
        heldPlace = PlaceAt(shown);
        if (!heldPlace)
            heldPlace = RingComingIn(CharacterInputManager::Instance()->PlayerMiddle(),
                                     cameraFollowsPlayer ? heldGround : shown - WalkingFrom());
        heldExit = heldPlace ? nullptr : ExitAt(shown);
        holdsPlace = heldPlace || heldExit;
    }
    if (holdsPlace) {
        WalkIntoHeldPlace();
    } else {
        // In a fight the view stands still, and the pointer holds the ground that shows under it.
        const Vec2 target = cameraFollowsPlayer ? WalkingFrom() + heldGround : camera->ScreenToWorldPoint(position);
        enteredDeadzone = CharacterInputManager::Instance()->TapToMove(target, enteredDeadzone);
    }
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
    if (walksToArrowPoint) {
        if (Distance(middle, arrowLeadsTo) <= arrowPointReach) {
            input.MovePlayer(Vec2(0));
            enteredDeadzone = true;
            return;
        }
        input.MovePlayer(input.HeldWalkHeading(arrowLeadsTo));
        return;
    }
    if (heldExit) {
        // The exit takes the player on as they walk in; one that has closed meanwhile holds them where they are.
        const Ref<CircleCollider2D> area = heldExit->GetComponent<CircleCollider2D>();
        if (heldExit->isLocked || !area) {
            input.MovePlayer(Vec2(0));
            enteredDeadzone = true;
            return;
        }
        input.MovePlayer(input.HeldWalkHeading(area->Owner().Position2D() + area->Offset()));
        return;
    }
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
