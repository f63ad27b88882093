#pragma once

#include "characters/movement/CharacterDirection.h"
#include "engine/core/Component.h"

#include <optional>
#include <vector>

namespace Brindlecove::Engine {
class RigidBody2D;
}

namespace Brindlecove {

class AStarPathfinding;

/// Walks a character's body in fixed steps, along a queue of waypoints or by a control vector, at the speed that the
/// object's stats report. It turns the object to face left or right, and gives up a walk on which it is stuck.
class MobileObject : public Engine::Component {
public:
    static Engine::Vec2 GetVectorFromDirection(CharacterDirection direction);
    /// `None` for a vector that points straight up or down.
    static CharacterDirection GetHorizontalDirectionFromVector(Engine::Vec2 vector);
    /// The direction within `precision` of an angle, which grows clockwise from the right up to 180.
    static CharacterDirection ConvertAngleToDirection(float angle, float precision);
    /// Whether a control vector counts as no movement.
    static bool IsAtRest(Engine::Vec2 control);

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Walks straight there: after the queued waypoints when chained, otherwise in place of them.
    void MoveToPosition(Engine::Vec2 position, bool isChained = false);
    /// A distance of 0 stands for `defaultStepSize`. The vector is not normalised.
    void MoveInDirection(CharacterDirection direction, bool isChained = false, float distance = 0);
    void MoveInDirection(Engine::Vec2 direction, bool isChained = false, float distance = 0);
    /// Walks to the centre of the point's cell or, when that cannot be reached, of the nearest cell that can.
    void PathfindToPosition(Engine::Vec2 position);

    /// Walks at full speed in this direction until it is replaced; zero stops. A walk along waypoints comes first.
    void SimulateControl(Engine::Vec2 direction) { _simulatedControl = direction; }
    /// Drops the waypoints and moves for one fixed step.
    void StepInDirection(CharacterDirection direction);
    void StepInDirection(Engine::Vec2 direction);

    Engine::Ref<AStarPathfinding> pathfinder;
    float defaultStepSize = 1;
    /// A waypoint this close counts as reached.
    float arriveThreshold = 0.01f;
    bool isMovingAlongPath = false;
    bool isMoving = false;
    /// Raised in the fixed step after a walk has ended, at its goal or not.
    Engine::Event<> onArrived;
    /// Raised for every waypoint but the last.
    Engine::Event<> onReachedWaypoint;
    bool movementAllowed = true;
    /// The latest direction of the control vector.
    Engine::Vec2 facingDirection{1, 0};
    /// A fixed step that goes no further than this counts as standing still.
    float positionTimeoutThreshold = 0.1f;
    /// Seconds of standing still after which a walk is given up.
    float positionTimeoutTimerDuration = 1;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void FollowWaypoints();
    void FollowControl();
    /// A step that runs head-on into the edge of something, with room to go on a little to one side, turns into a
    /// step sideways round the corner.
    Engine::Vec2 RoundSmallCorner(Engine::Vec2 step) const;
    void Flip();
    void ClearWaypoints();
    void FinishMovementAndNotify();
    void OnSpeedChanged(float newSpeed) { moveSpeed = newSpeed; }

    /// World units a second.
    float moveSpeed = 0;
    std::vector<Engine::Vec2> waypoints;
    int currentIndex = 0;
    Engine::Ref<Engine::RigidBody2D> body;
    Engine::Vec2 _simulatedControl{0};
    /// The way to face at the end of this fixed step.
    CharacterDirection _horizontalDirection = CharacterDirection::None;
    bool _steppedThisFixedFrame = false;
    std::optional<Engine::Vec2> previousPosition;
    float positionTimeoutTimer = 0;
    bool shouldNotifyNextFrame = false;
};

}
