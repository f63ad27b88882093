#include "ui/hud/TouchTracker.h"

#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "quests/ObjectiveTrigger.h"

namespace Brindlecove::UI::OnScreenControls {

using namespace Engine;

namespace {

/// Whoever or whatever stands in a ring, a person or a telescope, rises about this far above it, and this far to
/// either side; a press there means the ring.
constexpr float standingHeight = 2.2f;
constexpr float standingHalfWidth = 0.6f;
/// The drawn ring reaches a little past a small objective's area.
constexpr float drawnRingHalfWidth = 1;
/// A hand that shakes this much, as a share of the screen's height, still holds the same place.
constexpr float steadyShare = 0.03f;

float RadiusOf(const ObjectiveTrigger& trigger) {
    const Ref<CircleCollider2D> circle = trigger.GetComponent<CircleCollider2D>();
    return circle ? circle->Radius() : 0;
}

bool Covers(const ObjectiveTrigger& trigger, Vec2 point) {
    const Vec2 offset = point - trigger.Owner().Position2D();
    const bool onTheRing = glm::length(offset) <= std::max(RadiusOf(trigger), drawnRingHalfWidth);
    const bool onWhatStandsThere =
        std::abs(offset.x) <= standingHalfWidth && offset.y >= 0 && offset.y <= standingHeight;
    return onTheRing || onWhatStandsThere;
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
    if (!holdsPlace || Distance(position, heldFrom) > steadyShare * static_cast<float>(Screen::Height()))
        AimAt(position);
}

void TouchTracker::OnPointerUp(const PointerEventData&) {
    CharacterInputManager::Instance()->MovePlayer({0, 0});
    isHolding = false;
    enteredDeadzone = false;
    holdsPlace = false;
    heldPlace = nullptr;
}

void TouchTracker::AimAt(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    heldPlace = camera ? PlaceAt(camera->ScreenToWorldPoint(screenPoint)) : nullptr;
    holdsPlace = static_cast<bool>(heldPlace);
    heldFrom = screenPoint;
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
    const Ref<CircleCollider2D> body = player->GetComponent<CircleCollider2D>();
    const Vec2 middle = player->Owner().Position2D() + (body ? body->Offset() : Vec2(0));
    // A ring whose objective has been met is gone; the player stays where it was met until the pointer moves on.
    const bool arrived =
        !heldPlace || !heldPlace->active || Distance(middle, heldPlace->Owner().Position2D()) <= RadiusOf(*heldPlace);
    if (arrived) {
        input.MovePlayer(Vec2(0));
        enteredDeadzone = true;
        return;
    }
    input.MovePlayer(Normalized(heldPlace->Owner().Position2D() - middle));
}

}
