#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Camera;
}

namespace Brindlecove {

/// Lets the player turn the disk or the pointer: by dragging on its collider, or by pointing a stick the way that it is
/// to face. The disk follows the left stick and the pointer the right one. The arrow keys turn whichever of the two has
/// its turn: the disk until its stars are matched, then the pointer.
class AstrolabeRotate : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// A press. It takes hold a frame later, when the pointer's position is sure to be known.
    void StartRotate();
    void OnRelease();
    void SetTargetPosition(Engine::Vec2 position);
    /// Follows a drag to this point of the screen.
    void Rotate(Engine::Vec2 position);
    void RotateWithJoystick(Engine::Vec2 direction);
    void TurnWithKeys(Engine::Vec2 direction);

    bool isPointer = false;
    bool IsRotating = false;
    /// In screen pixels.
    Engine::Vec2 TargetPosition{0};
    Engine::Vec2 JoystickDirection{0};
    /// How eagerly it follows the stick: the share of the remaining angle that it turns in a second.
    float RotationSpeed = 0;
    bool IsRotatingWithJoystick = false;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnBegin() override;
    void OnFrame() override;

private:
    Engine::Routine BeginDrag();
    bool IsUnder(Engine::Vec2 position) const;
    void TakeHold(Engine::Vec2 position);
    void PlayTurningSound() const;
    static bool IsKeyboardCurrent();
    void FollowStick();
    void FollowKeys();
    void Rest();

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::Collider2D> collider;
    Engine::RoutineHandle press;
    /// Whether the centre and the offset belong to the present drag.
    bool isHeld = false;
    Engine::Vec2 screenCenter{0};
    float angleOffset = 0;
    float restingAngle = 0;
    /// 1 turns anticlockwise, -1 clockwise.
    float keyTurn = 0;
};

}
