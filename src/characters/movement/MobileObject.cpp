/*
 * Moves a character's body towards queued waypoints or along a control vector. The move calls
 * queue points, and OnFixedStep acts on them: it raises a pending arrival, follows the waypoints,
 * then the control, and turns the object last. _steppedThisFixedFrame tells the later parts that
 * this step is spent, so the control does not move the body again after a waypoint did.
 * OnLateFrame measures how long a walk has stood still. Arriving, getting stuck and finding no
 * path all end in FinishMovementAndNotify, whose event waits for the next fixed step.
 */
#include "characters/movement/MobileObject.h"

#include "characters/entities/EntityStats.h"
#include "characters/movement/AStarPathfinding.h"
#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody2D.h"

#include <algorithm>
#include <array>

namespace Brindlecove {

using namespace Engine;

namespace {

struct CompassPoint {
    CharacterDirection direction;
    /// Clockwise from the right.
    float angle;
    Vec2 vector;
};

// Half the square root of 2, which gives the slanting vectors length 1, so a distance means the
// same in all eight directions.
constexpr float diagonal = 0.70710677f;
const CompassPoint compass[] = {
    {CharacterDirection::Right, 0, {1, 0}},   {CharacterDirection::DownRight, 45, {diagonal, -diagonal}},
    {CharacterDirection::Down, 90, {0, -1}},  {CharacterDirection::DownLeft, 135, {-diagonal, -diagonal}},
    {CharacterDirection::Left, 180, {-1, 0}}, {CharacterDirection::UpLeft, -135, {-diagonal, diagonal}},
    {CharacterDirection::Up, -90, {0, 1}},    {CharacterDirection::UpRight, -45, {diagonal, diagonal}},
};

/// Degrees by which a leg of a path may miss a compass direction and still be walked along it.
constexpr float compassPrecision = 2;

/// In (-180, 180].
float ClockwiseAngleOf(Vec2 vector) {
    return DeltaAngle(AngleOf(vector), 0);
}

}

Vec2 MobileObject::GetVectorFromDirection(CharacterDirection direction) {
    // `None` has no entry in the table, so it falls through to the zero vector.
    const auto* point = std::ranges::find(compass, direction, &CompassPoint::direction);
    return point == std::end(compass) ? Vec2(0) : point->vector;
}

CharacterDirection MobileObject::GetHorizontalDirectionFromVector(Vec2 vector) {
    // For a vector of length 1 this is a lean of about one degree from the vertical. Less than
    // that gives `None`, on which Flip leaves the facing alone.
    constexpr float sideways = 0.02f;
    if (vector.x > sideways)
        return CharacterDirection::Right;
    return vector.x < -sideways ? CharacterDirection::Left : CharacterDirection::None;
}

CharacterDirection MobileObject::ConvertAngleToDirection(float angle, float precision) {
    for (const CompassPoint& point : compass) {
        // The first match wins. With a precision of 2, an angle of 46.5 is 1.5 away from 45 and
        // gives DownRight, while 50 matches nothing.
        if (std::abs(angle - point.angle) <= precision)
            return point.direction;
    }
    return CharacterDirection::None;
}

bool MobileObject::IsAtRest(Vec2 control) {
    // Compared with the squared length, which spares a square root: a control shorter than 0.00001
    // is at rest.
    constexpr float leastSquaredLength = 1e-10f;
    return glm::dot(control, control) < leastSquaredLength;
}

void MobileObject::Describe(Fields& fields) {
    fields("defaultStepSize", defaultStepSize);
    fields("arriveThreshold", arriveThreshold);
    fields("positionTimeoutThreshold", positionTimeoutThreshold);
    fields("positionTimeoutTimerDuration", positionTimeoutTimerDuration);
}

void MobileObject::Validate(Validator& validator) const {
    // OnCreated and the steps use the body without testing for null.
    validator.Require(static_cast<bool>(GetComponent<RigidBody2D>()), "a mover needs a RigidBody2D");
}

void MobileObject::OnCreated() {
    // So much drag that the body stops dead after every step and every shove.
    constexpr float drag = 1'000'000;
    body = GetComponent<RigidBody2D>();
    body->gravityScale = 0;
    body->linearDrag = drag;
}

void MobileObject::OnActivated() {
    // moveSpeed starts at 0 and changes through this event alone, so without stats the object does
    // not advance.
    if (const Ref<EntityStats> stats = GetComponent<EntityStats>())
        stats->SpeedChangedEvent.Add(this, &MobileObject::OnSpeedChanged);
}

void MobileObject::OnDeactivated() {
    if (const Ref<EntityStats> stats = GetComponent<EntityStats>())
        stats->SpeedChangedEvent.Remove(this, &MobileObject::OnSpeedChanged);
}

void MobileObject::MoveToPosition(Vec2 position, bool isChained) {
    if (!isChained)
        ClearWaypoints();
    waypoints.push_back(position);
    isMovingAlongPath = true;
    // A chained point refills the timer too, so a walk that is extended gets the full time again
    // before it counts as stuck.
    positionTimeoutTimer = positionTimeoutTimerDuration;
}

void MobileObject::MoveInDirection(CharacterDirection direction, bool isChained, float distance) {
    MoveInDirection(GetVectorFromDirection(direction), isChained, distance);
}

void MobileObject::MoveInDirection(Vec2 direction, bool isChained, float distance) {
    // A chained move starts where the queue ends, not where the body is now: after a last waypoint
    // of (2, 0), a move Up with a step size of 1 queues (2, 1).
    const Vec2 start = isChained && !waypoints.empty() ? waypoints.back() : Owner().Position2D();
    MoveToPosition(start + direction * (distance == 0 ? defaultStepSize : distance), isChained);
}

void MobileObject::PathfindToPosition(Vec2 position) {
    currentIndex = 0;
    Vec2 previous = Owner().Position2D();
    const std::vector<Node*> path = pathfinder->FindPath(previous, position);
    // No path still counts as a finished walk, so whoever waits for onArrived hears of it in the
    // next fixed step.
    if (path.empty()) {
        FinishMovementAndNotify();
        return;
    }
    ClearWaypoints();
    for (const Node* node : path) {
        const Vec2 point = pathfinder->WorldPointFromNode(*node);
        const Vec2 leg = point - previous;
        // A leg that nearly follows a compass direction is straightened onto it. From (0, 0) to
        // (1, 0.03) the angle is about -1.7, so the leg becomes Right with its length kept, and
        // the waypoint lands at about (1, 0).
        const CharacterDirection direction = ConvertAngleToDirection(ClockwiseAngleOf(leg), compassPrecision);
        if (direction == CharacterDirection::None)
            MoveToPosition(point, true);
        else
            MoveInDirection(direction, true, glm::length(leg));
        previous = point;
    }
}

void MobileObject::StepInDirection(CharacterDirection direction) {
    StepInDirection(GetVectorFromDirection(direction));
}

void MobileObject::StepInDirection(Vec2 direction) {
    ClearWaypoints();
    // Normalizing makes the length of the vector irrelevant: at speed 3 and a fixed step of 0.02
    // seconds, the step is 0.06 long in any direction.
    const Vec2 step = Normalized(direction) * moveSpeed * Time::FixedStep();
    body->MovePosition(Owner().Position2D() + RoundSmallCorner(step));
    _steppedThisFixedFrame = true;
    isMoving = true;
}

Vec2 MobileObject::RoundSmallCorner(Vec2 step) const {
    // Only a step straight along an axis, as the keys and the d-pad give: a slanting one slides along what it meets.
    constexpr float straight = 1e-4f;
    // The zero test also protects the divisions by length further down.
    const float length = glm::length(step);
    if (length <= 0 || (std::abs(step.x) > straight && std::abs(step.y) > straight))
        return step;
    const Ref<CircleCollider2D> own = GetComponent<CircleCollider2D>();
    if (!own || own->IsTrigger())
        return step;
    // A body that rests against something touches it; a little less than its size tells what it would run into.
    constexpr float touching = 0.01f;
    const Vec3 scale = Owner().WorldScale();
    const Vec2 centre = Owner().Position2D() + own->Offset() * Vec2(scale);
    // A circle takes the larger of the two scales, and the absolute values keep the radius
    // positive when Flip has mirrored x.
    const float radius = own->Radius() * std::max(std::abs(scale.x), std::abs(scale.y)) - touching;
    const auto isBlocked = [this, radius](Vec2 at) {
        return std::ranges::any_of(Physics::OverlapCircle(at, radius), [this](const Ref<Collider2D>& hit) {
            // Triggers, the object's own colliders and dynamic bodies do not count as blocking.
            // What remains is colliders without a body and bodies that are not dynamic.
            if (hit->IsTrigger() || hit->GetComponentInParent<MobileObject>().Get() == this)
                return false;
            const Ref<RigidBody2D> other = hit->GetComponentInParent<RigidBody2D>();
            return !other || other->bodyType != BodyType::Dynamic;
        });
    };
    // Only once stopped against it: one still on the way slides round only what it will meet at the corner itself.
    if (!isBlocked(centre + step / length * 2.f * touching))
        return step;
    // Stopped dead: look a little to either side for room to go on, nearer first.
    constexpr float widestCorner = 0.5f;
    constexpr float searchStep = 0.05f;
    // The unit vector a quarter turn counter-clockwise from the step: for a step to the right it
    // is (0, 1). This side is tried first, so it wins when both have room at the same shift.
    const Vec2 across{-step.y / length, step.x / length};
    std::array<bool, 2> sideOpen{true, true};
    // Tries shifts of 0.05, 0.1 and so on up to 0.5. The extra half step in the limit keeps
    // rounding in the sum from dropping the last one.
    for (float shift = searchStep; shift <= widestCorner + searchStep / 2; shift += searchStep) {
        for (std::size_t side = 0; side < sideOpen.size(); ++side) {
            const Vec2 aside = across * (side == 0 ? shift : -shift);
            // Once a side is blocked it stays closed, so a larger shift cannot find room on the
            // far side of an obstacle.
            sideOpen[side] = sideOpen[side] && !isBlocked(centre + aside);
            // Going on needs room both beside the body and one step ahead from there. The sidestep
            // is no longer than the shift, so with a step of 0.06 and a shift of 0.05 it moves
            // 0.05 and does not overshoot the opening.
            if (sideOpen[side] && !isBlocked(centre + aside + step))
                return Normalized(aside) * std::min(length, shift);
        }
    }
    return step;
}

void MobileObject::OnFixedStep() {
    _steppedThisFixedFrame = false;
    // The flag is cleared before the event, so a walk that ends inside a listener is announced in
    // a later step. Raising it first lets a walk that a listener starts begin in this same step.
    if (std::exchange(shouldNotifyNextFrame, false))
        onArrived.Raise();
    if (isMovingAlongPath && currentIndex < Count(waypoints) && movementAllowed)
        FollowWaypoints();
    if (!IsAtRest(_simulatedControl))
        FollowControl();
    Flip();
    previousPosition = Owner().Position2D();
}

void MobileObject::FollowWaypoints() {
    const Vec2 position = Owner().Position2D();
    const Vec2 waypoint = waypoints[currentIndex];
    if (Distance(position, waypoint) <= arriveThreshold) {
        // The index moves on before the event, and reaching a waypoint takes up this call: the
        // walk to the next one begins in the next fixed step.
        if (++currentIndex < Count(waypoints))
            onReachedWaypoint.Raise();
        else
            FinishMovementAndNotify();
        return;
    }
    if (!_steppedThisFixedFrame)
        body->MovePosition(MoveTowards(position, waypoint, moveSpeed * Time::FixedStep()));
    _steppedThisFixedFrame = true;
    _horizontalDirection = GetHorizontalDirectionFromVector(Normalized(waypoint - position));
    isMoving = true;
}

void MobileObject::FollowControl() {
    facingDirection = Normalized(_simulatedControl);
    _horizontalDirection = GetHorizontalDirectionFromVector(_simulatedControl);
    if (movementAllowed && !_steppedThisFixedFrame)
        StepInDirection(_simulatedControl);
}

void MobileObject::Flip() {
    // Taking the side resets it, so a step without sideways movement keeps the facing of an
    // earlier one.
    const CharacterDirection side = std::exchange(_horizontalDirection, CharacterDirection::None);
    if (side == CharacterDirection::None)
        return;
    const Vec3 scale = Owner().LocalScale();
    // The side is Left or Right here, so the factor is -1 or 1: an x scale of -2 facing Right
    // becomes 2.
    const Vec3 flipped(std::abs(scale.x) * GetVectorFromDirection(side).x, scale.y, 0);
    // Setting a scale, even the same one, has the whole rig's matrices worked out again.
    if (flipped != scale)
        Owner().SetLocalScale(flipped);
}

void MobileObject::OnFrame() {
    if (IsAtRest(_simulatedControl))
        isMoving = false;
}

void MobileObject::OnLateFrame() {
    const bool isStuck = isMovingAlongPath && previousPosition &&
                         Distance(Owner().Position2D(), *previousPosition) <= positionTimeoutThreshold;
    if (!isStuck) {
        // Any frame that is not stuck refills the timer, so the standing still has to be unbroken
        // before the walk is given up.
        positionTimeoutTimer = positionTimeoutTimerDuration;
        return;
    }
    positionTimeoutTimer -= Time::Delta();
    if (positionTimeoutTimer <= 0)
        FinishMovementAndNotify();
}

void MobileObject::ClearWaypoints() {
    waypoints.clear();
    // The index belongs to the list; left at its old value it would skip the first points of the
    // next walk.
    currentIndex = 0;
}

void MobileObject::FinishMovementAndNotify() {
    isMovingAlongPath = false;
    isMoving = false;
    previousPosition.reset();
    positionTimeoutTimer = positionTimeoutTimerDuration;
    // Deferring the event keeps listeners from running inside the caller, such as
    // PathfindToPosition. Several endings before the next fixed step raise it once.
    shouldNotifyNextFrame = true;
}

}
