#include "characters/CharacterInputManager.h"

#include "characters/camera/CameraController2D.h"
#include "characters/camera/WayOnView.h"
#include "characters/entities/Character.h"
#include "characters/movement/AStarGrid.h"
#include "characters/movement/AStarPathfinding.h"
#include "characters/movement/MobileObject.h"
#include "characters/movement/Node.h"
#include "characters/states/CharacterStateIds.h"
#include "characters/states/CharacterStateResolver.h"
#include "engine/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "foundation/scenes/SceneManager.h"
#include "foundation/scenes/TransitionTriggerArea.h"
#include "quests/IWorldPosition.h"
#include "quests/QuestEventNode.h"
#include "quests/pointers/ObjectivePointer.h"
#include "ui/UIManager.h"
#include "ui/framework/UIElement.h"
#include "ui/hud/OnScreenControlsSystem.h"
#include "ui/notifications/NotificationsController.h"
#include "world/props/Door.h"
#include "world/props/Lever.h"

namespace Brindlecove {

using namespace Engine;

namespace {

OnScreenControlsSystem& Hud() {
    return *UIManager::Instance()->onScreenControlsSystem;
}

constexpr float cameraDelay = 0.15f;
constexpr float restingScale = 5;
constexpr float walkingScale = 6.5f;
constexpr float lookAhead = 4;
/// The camera looks at the body, not at the feet.
constexpr float lookAbove = 1;
/// A player who has stood still for less than this, in seconds, is only pausing between two steps.
constexpr float pauseBetweenSteps = 0.25f;

/// A touch nearer than this has been reached, and must then go further than `wakeDistance` to be followed again.
constexpr float reachDistance = 1;
constexpr float wakeDistance = 2.5f;

/// How far round the exit at that point a player may aim to walk out: the middle of its area, where it is narrowest.
float ExitRing(Vec2 point) {
    const Ref<SceneManager> scenes = SceneManager::Instance();
    if (!scenes)
        return 0;
    for (const Ref<TransitionTriggerArea>& exit : scenes->transitionTriggers) {
        const Ref<Collider2D> area = exit ? exit->GetComponent<Collider2D>() : nullptr;
        if (area && area->Bounds().Contains(point))
            return std::min(area->Bounds().Size().x, area->Bounds().Size().y) / 2;
    }
    return 0;
}

/// The places that the arrows lead to, as the points that a player aims for there; at an exit, round the middle of its
/// area.
std::vector<std::vector<Vec2>> WayOnPlaces() {
    std::vector<std::vector<Vec2>> places;
    const Ref<UIManager> ui = UIManager::Instance();
    if (!ui || !ui->questPointersRoot)
        return places;
    for (const Ref<ObjectivePointer>& pointer : ui->questPointersRoot->GetComponentsInChildren<ObjectivePointer>()) {
        const auto place = pointer->nodeReference.As<IWorldPosition>();
        if (!place)
            continue;
        const Vec2 point(pointer->pointTowardsPosition);
        if (pointer->isInTargetRegion)
            places.push_back(WayOnView::AimsAt(point, place->GetRadius(), bool(place->GetTargetCharacter())));
        else
            places.push_back(WayOnView::AimsAt(point, ExitRing(point), false));
    }
    return places;
}

/// The plates that hold a door shut until something heavy stands on them, and the doors that they hold shut. The door
/// stands in the way on, often nearer than the place that the arrow leads to beyond it, so the player who pushes a
/// crate there must see the plate and the door whole, wherever the arrow points meanwhile.
std::vector<std::vector<Vec2>> PlatesAndTheirDoors() {
    std::vector<std::vector<Vec2>> plates;
    const auto addWhole = [&plates](const Collider2D& area) {
        const Rect bounds = area.Bounds();
        plates.push_back(WayOnView::AimsAt(bounds.Center(), glm::length(bounds.Size()) / 2, false));
    };
    for (const Ref<Lever>& lever : Lever::InWorld()) {
        const Ref<Collider2D> area = lever->GetComponent<Collider2D>();
        if (!area || !lever->HoldsADoorShut())
            continue;
        addWhole(*area);
        for (const Ref<Door>& door : lever->doorsToOpen) {
            const Ref<Collider2D> doorArea = door && !door->isOpen ? door->GetComponent<Collider2D>() : nullptr;
            if (doorArea)
                addWhole(*doorArea);
        }
    }
    return plates;
}

/// The doors in sight that levers open, shut or open, through which the way from the player to a place that an arrow
/// leads to goes: the place lies beyond the door, or the player must walk back out through it. The place itself may lie
/// out of sight, so the doorway must show whole, for a finger or the mouse to lead the player through it.
std::vector<std::vector<Vec2>> DoorsOnTheWay(Vec2 player, const Rect& inSight,
                                             const std::vector<std::vector<Vec2>>& arrowPlaces) {
    std::vector<std::vector<Vec2>> doorways;
    std::vector<Rect> doors;
    for (const Ref<Lever>& lever : Lever::InWorld()) {
        for (const Ref<Door>& door : lever->doorsToOpen) {
            const Ref<Collider2D> area = door ? door->GetComponent<Collider2D>() : nullptr;
            if (area && area->Bounds().Overlaps(inSight) && std::ranges::find(doors, area->Bounds()) == doors.end())
                doors.push_back(area->Bounds());
        }
    }
    const Ref<SceneManager> scenes = SceneManager::Instance();
    if (doors.empty() || !scenes || !scenes->pathfinder || !scenes->worldGrid)
        return doorways;
    const Vec2 cell(scenes->worldGrid->resolution);
    for (const std::vector<Vec2>& aims : arrowPlaces) {
        if (aims.empty())
            continue;
        for (const Brindlecove::Node* step : scenes->pathfinder->FindPath(player, aims.front())) {
            const Rect square = Rect::FromCenter(Vec2(scenes->worldGrid->WorldPointFromNode(*step)), cell);
            std::erase_if(doors, [&](const Rect& door) {
                if (!door.Overlaps(square))
                    return false;
                doorways.push_back(WayOnView::AimsAt(door.Center(), glm::length(door.Size()) / 2, false));
                return true;
            });
        }
    }
    return doorways;
}

/// How far ahead of the body a held walk looks for something in its way, and how finely.
constexpr float lookAheadForCorners = 0.75f;
constexpr float cornerProbeStep = 0.25f;
/// A way round that is longer than the straight way by more than this share, and these units, goes round a wall rather
/// than a corner: the player then heads straight on, and the pointer shows where to go instead.
constexpr float longestDetourShare = 1.5f;
constexpr float longestDetourExtra = 3;
/// Of the first cells of the way round, the farthest that the body can walk to straight is headed for.
constexpr std::size_t cellsLookedAhead = 4;

/// Whether something lasting stands where the body would stand: a wall, scenery or a prop at rest, though no area, no
/// one who walks, and not the player's own body.
bool BlocksTheBody(const Collider2D& collider, const Character& player) {
    if (collider.IsTrigger() || collider.GetComponentInParent<Character>().Get() == &player)
        return false;
    const Ref<RigidBody2D> body = collider.GetComponentInParent<RigidBody2D>();
    return !body || body->bodyType != BodyType::Dynamic;
}

/// Whether the body can walk straight from its middle towards the point, for the distance given or as far as the point.
bool HasRoomTowards(const Character& player, Vec2 middle, Vec2 point, float radius, float distance) {
    const Vec2 offset = point - middle;
    const float length = std::min(glm::length(offset), distance);
    if (length <= 0)
        return true;
    const Vec2 heading = offset / glm::length(offset);
    for (float along = std::min(cornerProbeStep, length);; along = std::min(along + cornerProbeStep, length)) {
        for (const Ref<Collider2D>& hit : Physics::OverlapCircle(middle + heading * along, radius)) {
            if (BlocksTheBody(*hit, player))
                return false;
        }
        if (along >= length)
            return true;
    }
}

/// What lies over the world on the screen: the on-screen buttons and the panel of a notification that the player must
/// close.
std::vector<Rect> Covers() {
    std::vector<Rect> covers = Hud().ButtonRects();
    const Ref<UI::Menus::NotificationsController> notifications = UIManager::Instance()->notifications;
    if (!notifications)
        return covers;
    for (const Ref<UI::Menus::UIElement>& page : notifications->Pages()) {
        const Ref<SceneObject> panel =
            page && page->Owner().ActiveInHierarchy() ? page->Owner().Find("Panel") : nullptr;
        if (panel && panel->ActiveInHierarchy())
            covers.push_back(RectTransform::Of(*panel).ScreenRect());
    }
    return covers;
}

/// Turning around moves the action origin to the body's other side, so turning towards a touch just behind it would
/// make the player turn again in every frame.
bool IsJustBehind(float touchOffset, bool facesRight) {
    return facesRight ? -reachDistance <= touchOffset && touchOffset <= 0
                      : 0 < touchOffset && touchOffset < reachDistance;
}

}

void CharacterInputManager::BindCamera() {
    const Ref<Camera> camera = Camera::Main();
    cam = camera ? camera->GetComponent<CameraController2D>() : nullptr;
    if (!cam)
        return;
    cam->ScrollDelay = cameraDelay;
    // A player who has just come in is seen as one who stands, with the camera on the body rather than the feet; else
    // the view would rise at the first step, and it opens with the people at the back of a room under the region's
    // name.
    if (cameraControl) {
        cam->Offset = Vec2(0, lookAbove);
        cam->Owner().SetPosition(cam->Owner().Position() + Vec3(0, lookAbove, 0));
    }
}

void CharacterInputManager::SetCameraControlEnabled(bool isEnabled) {
    cameraControl = isEnabled;
    if (isEnabled || !cam)
        return;
    cam->Offset = Vec2(0);
    cam->SetTargetScale(restingScale);
}

void CharacterInputManager::MovePlayer(Vec2 direction) {
    if (!MobileObject::IsAtRest(direction))
        pointerAim.reset();
    Steer(direction);
}

void CharacterInputManager::Steer(Vec2 direction) {
    if (!playerMovement)
        return;
    if (cam && cameraControl) {
        cam->Offset = lookAhead * direction + Vec2(0, lookAbove);
        cam->SetTargetScale(MobileObject::IsAtRest(direction) ? restingScale : walkingScale);
    }
    isWalking = !MobileObject::IsAtRest(direction);
    playerMovement->SimulateControl(direction);
}

void CharacterInputManager::KeepWayOnClear() {
    stoodFor = isWalking ? 0 : stoodFor + Time::Delta();
    if (!cam)
        return;
    Vec2 shift(0);
    const Ref<Camera> camera = Camera::Main();
    // While a notification holds the input, the player must still show beside its panel.
    const bool explores = cameraControl && playerCharacter && camera &&
                          cam->CameraScrollTo == CameraController2D::ScrollTo::FollowTarget &&
                          cam->TargetScrollTransform() == &playerCharacter->Owner();
    if (explores) {
        const Vec2 halfView = camera->orthographicSize * Vec2(camera->Aspect(), 1);
        const Rect bounds = Rect::FromCenter(cam->BoundsOrigin, {cam->BoundsWidth, cam->BoundsHeight});
        const Vec2 followed = playerCharacter->Owner().Position2D() + cam->Offset;
        const WayOnView::View view{.centre = WayOnView::KeepInside(followed, bounds, halfView),
                                   .pixelsPerUnit = camera->PixelsPerUnit(),
                                   .screenSize = Screen::Size(),
                                   .allowedCentres = WayOnView::AllowedCentres(bounds, halfView)};
        const std::vector<std::vector<Vec2>> arrowPlaces = WayOnPlaces();
        std::vector<std::vector<Vec2>> places = arrowPlaces;
        std::ranges::move(PlatesAndTheirDoors(), std::back_inserter(places));
        std::ranges::move(DoorsOnTheWay(playerCharacter->Owner().Position2D(),
                                        Rect::FromCenter(view.centre, 2.f * halfView), arrowPlaces),
                          std::back_inserter(places));
        // The panels of the HUD (the life bar, the coins, the objective's banner and the region's name) hide the
        // player wherever they go, on the board too. A walk towards a place that a panel covers brings it out from
        // under it soon enough, though, and turning the view for it meanwhile would turn the world under a pointer
        // that is held still. Nor is a pause between two steps a stop: a view that turned for the places under the
        // panels whenever the keys let go for a moment would lurch to and fro along a walk.
        std::vector<Rect> controls = Covers();
        std::vector<Rect> panels = Hud().PanelRects();
        if (stoodFor >= pauseBetweenSteps) {
            std::ranges::move(panels, std::back_inserter(controls));
            panels.clear();
        }
        // The camera follows a walk, and a ride most of all, some way behind where it settles: the player shows
        // where the camera stands now, off the middle, and must be seen clear there. A player who stands is seen
        // where the view settles, though: measured from a view that is still turning to clear them, the lag would
        // turn it back, and the view would rock to and fro where it should rest.
        const Vec2 lag = isWalking ? WayOnView::KeepInside(followed + cam->ShownClearance(), bounds, halfView) -
                                         cam->Owner().Position2D()
                                   : Vec2(0);
        const std::vector<Vec2> player = WayOnView::AimsAt(playerCharacter->Owner().Position2D() + lag, 0, true);
        shift = WayOnView::ClearingShift(view, places, controls, player, panels);
        // Where no view clears the plates and the doors as well, the places that the arrow leads to and the player
        // come first, seen from any side if need be.
        if (shift == Vec2(0) && WayOnView::IsCovered(view, view.centre, arrowPlaces, controls, player, panels)) {
            shift = WayOnView::ClearingShift(view, arrowPlaces, controls, player, panels);
            if (shift == Vec2(0))
                shift = WayOnView::NearestClearShift(view, arrowPlaces, controls, player, panels);
        }
        // The camera follows the player and only then keeps inside the bounds, so a shift from a view held at the
        // bounds' edge starts from there.
        if (shift != Vec2(0))
            shift += view.centre - followed;
    }
    cam->Clearance = shift;
}

bool CharacterInputManager::IsUnderControls(Vec2 place, float radius) const {
    const Ref<Camera> camera = Camera::Main();
    const Ref<UIManager> ui = UIManager::Instance();
    if (!cam || !camera || !ui || !ui->onScreenControlsSystem)
        return false;
    const std::vector<Rect> controls = Hud().ButtonRects();
    const Vec2 halfView = camera->orthographicSize * Vec2(camera->Aspect(), 1);
    const Rect bounds = Rect::FromCenter(cam->BoundsOrigin, {cam->BoundsWidth, cam->BoundsHeight});
    const WayOnView::View view{.centre = camera->Owner().Position2D(),
                               .pixelsPerUnit = camera->PixelsPerUnit(),
                               .screenSize = Screen::Size(),
                               .allowedCentres = WayOnView::AllowedCentres(bounds, halfView)};
    const Vec2 standingThere = WayOnView::KeepInside(place + Vec2(0, lookAbove), bounds, halfView);
    const std::vector<std::vector<Vec2>> places{WayOnView::AimsAt(place, radius, false)};
    return WayOnView::IsCovered(view, view.centre, places, controls) ||
           WayOnView::IsCovered(view, standingThere, places, controls);
}

Vec2 CharacterInputManager::PlayerMiddle() const {
    if (!playerCharacter)
        return Vec2(0);
    const Ref<CircleCollider2D> body = playerCharacter->GetComponent<CircleCollider2D>();
    return playerCharacter->Owner().Position2D() + (body ? body->Offset() : Vec2(0));
}

Vec2 CharacterInputManager::HeldWalkHeading(Vec2 target) const {
    if (!playerCharacter)
        return Vec2(0);
    const Vec2 middle = PlayerMiddle();
    const Vec2 straight = Normalized(target - middle);
    const Ref<CircleCollider2D> body = playerCharacter->GetComponent<CircleCollider2D>();
    // A body that walks along a wall touches it without being stopped by it.
    constexpr float grazing = 0.9f;
    const float radius = body ? grazing * body->Radius() : 0;
    const Ref<AStarPathfinding> paths = playerMovement ? playerMovement->pathfinder : nullptr;
    if (!paths || !paths->grid || HasRoomTowards(*playerCharacter, middle, target, radius, lookAheadForCorners))
        return straight;
    const std::vector<Brindlecove::Node*> cells = paths->FindPath(middle, target);
    if (cells.empty())
        return straight;
    std::vector<Vec2> way;
    float length = 0;
    Vec2 previous = middle;
    for (const Brindlecove::Node* cell : cells) {
        way.emplace_back(paths->WorldPointFromNode(*cell));
        length += Distance(previous, way.back());
        previous = way.back();
    }
    // A way that ends short of the target, or goes far round, passes no small corner.
    const float straightLength = Distance(middle, target);
    if (Distance(way.back(), target) > 1 || length > longestDetourShare * straightLength + longestDetourExtra)
        return straight;
    Vec2 aim = way.front();
    for (std::size_t index = 1; index < std::min(way.size(), cellsLookedAhead); ++index) {
        if (!HasRoomTowards(*playerCharacter, middle, way[index], radius, Distance(middle, way[index])))
            break;
        aim = way[index];
    }
    return Normalized(aim - middle);
}

bool CharacterInputManager::TapToMove(Vec2 target, bool enteredDeadzone) {
    if (IsInputLocked() || !playerCharacter) {
        Steer(Vec2(0));
        return true;
    }
    pointerAim = target;
    const Vec2 body = playerCharacter->Owner().Position2D();
    const Vec2 origin = playerCharacter->actionOrigin ? playerCharacter->actionOrigin->Position2D() : body;
    Vec2 way = target - origin;
    if (enteredDeadzone) {
        Steer(Vec2(0));
        return glm::length(way) <= wakeDistance;
    }
    if (glm::length(way) < reachDistance && !IsAttackLooping())
        return true;
    if (IsJustBehind(way.x, origin.x >= body.x))
        way.x = 0;
    // On the board the player is carried too fast to turn round a corner in time, and a way round that is taken at
    // speed leads them off the line that the pointer shows; a rider heads straight.
    const bool rides = playerCharacter->stateResolver->HasState(CharacterStateIds::hoverboard);
    const Vec2 heading = rides ? Normalized(way) : HeldWalkHeading(PlayerMiddle() + way);
    Steer(glm::length(way) > 0 ? heading : Vec2(0));
    return false;
}

}
