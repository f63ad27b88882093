#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/events/Handlers.h"

namespace Brindlecove::Services {
class PlayerControlsInputService;
}

namespace Brindlecove {

/// The knob of the riddle book's stick. Dragging it, or the Move action, turns the sphere so that the avatar seems to
/// travel that way over its surface.
class RBookPlayerContoller : public Engine::Component,
                             public Engine::IPointerDownHandler,
                             public Engine::IPointerUpHandler,
                             public Engine::IDragHandler {
public:
    /// The one that the character input manager holds.
    static Engine::Ref<Services::PlayerControlsInputService> InputService();

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;
    void MoveWithJoystick(Engine::Vec2 direction);
    /// Turns the sphere by one frame's worth of a stick value, about the world's axes.
    void Move(Engine::Vec2 stick);
    /// Turns the sphere back to its start, and then has everything placed anew.
    void Reset();

    float MovementRange() const { return m_MovementRange; }
    void SetMovementRange(float range) { m_MovementRange = range; }

    /// The pivot at the sphere's centre.
    Engine::Ref<Engine::SceneObject> parentSphereObj;
    Engine::Ref<Engine::SceneObject> sphereObj;
    Engine::Ref<Engine::Animator> playerAnimator;
    /// Degrees a second at full tilt.
    float rotateSpeed = 10;
    /// Where the knob rests.
    Engine::Vec3 sphereStartPos{0};
    Engine::Vec2 moveAxis{0};

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    Engine::Vec2 PointInParent(const Engine::PointerEventData& eventData) const;
    void PlaceKnob(Engine::Vec2 offset);

    /// The knob's travel in canvas units.
    float m_MovementRange = 50;
    Engine::Ref<Engine::SceneObject> originalParent;
    Engine::Vec3 sphereStartRotation{0};
    Engine::Vec2 spherePointerDownPos{0};
};

}
