#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class RigidBody2D;
}

namespace Brindlecove {

class LTrappingMazeRoom;

/// A lost animal. It sits still until a light startles it, and then runs straight away from that light for a while.
class LTrappingAnimalController : public Engine::Component {
public:
    static constexpr float flightTime = 2.5f;
    /// A light whose sight line meets the animal nearer than this frightens it more.
    static constexpr float panicWithin = 1.5f;

    void Validate(Engine::Validator& validator) const override;
    void OnAreaEntered(Engine::Collider2D& other) override;
    void OnAreaExited(Engine::Collider2D& other) override;

    void OnCreate(const Engine::Ref<LTrappingMazeRoom>& exit);
    /// `distance` is the length of the light's line of sight. From close by the fright is greater.
    void LightContact(Engine::Vec3 lightPosition, float distance) { Move(lightPosition, distance); }
    /// Shrinks away through the exit; the last one to do so ends the game.
    void Exited();
    /// The strength of its fright at a light whose sight line meets its body after `distance`.
    static float FlightSpeed(float distance);
    /// The push that a light at `lightPosition` gives an animal at `position`, whose body the light's sight line meets
    /// after `distance`.
    static Engine::Vec2 FlightImpulse(Engine::Vec3 position, Engine::Vec3 lightPosition, float distance);
    /// How far a flight with this push carries the animal across open floor.
    float FlightLength(Engine::Vec2 impulse) const;

    /// The impulse of the latest flight.
    float speed = 0;
    Engine::Vec2 direction{0};
    Engine::Ref<Engine::RigidBody2D> rb2D;
    /// What is left of the flight, in seconds.
    float timeToMove = flightTime;
    bool saved = false;
    Engine::Ref<LTrappingMazeRoom> exitRoom;
    /// The point that lights look at.
    Engine::Ref<Engine::SceneObject> colliderPosition;
    /// The wobble, which plays while it moves.
    Engine::Tween animalIsMove;

protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    void Move(Engine::Vec3 lightPosition, float distance);
    void WobbleWhileMoving();
};

}
