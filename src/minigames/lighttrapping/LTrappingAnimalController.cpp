/*
 * Lets an animal flee from the light in short bursts and leave through the exit. Move gives one
 * push and sets timeToMove; OnFrame counts it down, then holds the body still, and makes the
 * animal pulse while it moves. FlightImpulse and FlightLength work out such a push and its reach
 * without moving anything. Entering and leaving areas keeps the rooms' lists of animals up to
 * date, and Exited shrinks the animal and may end the game.
 */
#include "minigames/lighttrapping/LTrappingAnimalController.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "minigames/lighttrapping/LTrappingAudio.h"
#include "minigames/lighttrapping/LTrappingManager.h"
#include "minigames/lighttrapping/maze/LTrappingMazeRoom.h"

namespace Brindlecove {

using namespace Engine;

void LTrappingAnimalController::Validate(Validator& validator) const {
    validator.Require(GetComponent<RigidBody2D>() && GetComponent<CircleCollider2D>() && Owner().ChildCount() > 0,
                      "needs a body, a circle collider and a marker as its first child");
    validator.Require(Owner().Tag() == "Player", "must be tagged \"Player\" for the exit to notice it");
}

void LTrappingAnimalController::OnCreate(const Ref<LTrappingMazeRoom>& exit) {
    Owner().SetLocalScale(Vec3(1));
    exitRoom = exit;
}

void LTrappingAnimalController::OnBegin() {
    constexpr Vec3 swollen{1.1f, 1.1f, 1};
    constexpr float beat = 0.35f;
    rb2D = GetComponent<RigidBody2D>();
    animalIsMove = Tweens::Scale(Owner(), swollen, beat).SetLoops(Tween::endless, LoopType::Yoyo);
    colliderPosition = Owner().Child(0);
    colliderPosition->SetLocalPosition(GetComponent<CircleCollider2D>()->Offset());
}

void LTrappingAnimalController::OnFrame() {
    if (timeToMove >= 0)
        timeToMove -= Time::Delta();
    else
        rb2D->velocity = Vec2(0);
    WobbleWhileMoving();
}

void LTrappingAnimalController::WobbleWhileMoving() {
    constexpr float slowest = 1e-5f;
    constexpr float settling = 0.5f;
    if (glm::length(rb2D->velocity) >= slowest) {
        animalIsMove.Play();
    } else if (animalIsMove.IsPlaying()) {
        animalIsMove.Pause();
        Tweens::Scale(Owner(), 1, settling);
    }
}

float LTrappingAnimalController::FlightSpeed(float distance) {
    constexpr float impulse = 10;
    constexpr float panicFactor = 2.5f;
    // A light nearer than panicWithin pushes with 25, any other with 10.
    return distance < panicWithin ? impulse * panicFactor : impulse;
}

Vec2 LTrappingAnimalController::FlightImpulse(Vec3 position, Vec3 lightPosition, float distance) {
    // The light hangs high above the floor, so one that is nearly overhead gives only a nudge.
    return FlightSpeed(distance) * Vec2(Normalized(position - lightPosition));
}

float LTrappingAnimalController::FlightLength(Vec2 impulse) const {
    const RigidBody2D& body = *GetComponent<RigidBody2D>();
    const float speed = glm::length(impulse) / body.mass;
    // The drag takes the same share of the speed in every moment, until the flight is over.
    if (body.linearDrag <= 0)
        return speed * flightTime;
    // This is the fading speed summed over the flight. A speed of 10 with a drag of 2 covers about
    // 4.3 units in one second, against 10 without drag, which is handled above because it would
    // divide by 0.
    return speed * (1 - std::exp(-body.linearDrag * flightTime)) / body.linearDrag;
}

void LTrappingAnimalController::Move(Vec3 lightPosition, float distance) {
    timeToMove = flightTime;
    speed = FlightSpeed(distance);
    // The height is part of the normalizing and is dropped afterwards: an offset of 3 along x and
    // 4 in height leaves 0.6, so a push of 10 becomes 6. FlightImpulse does the same sum, and the
    // two must stay alike for its forecast to hold.
    direction = Vec2(Normalized(Owner().Position() - lightPosition));
    Owner().SetEulerAngles({0, direction.x > 0 ? 0 : 180, 0});
    // Clears what is left of an earlier flight, so that the new push alone sets the speed.
    rb2D->velocity = Vec2(0);
    rb2D->AddImpulse(speed * direction);
}

void LTrappingAnimalController::OnAreaEntered(Collider2D& other) {
    constexpr float slideGravity = 0.8f;
    if (other.Owner().Tag() == "Finish")
        rb2D->gravityScale = slideGravity;
    if (const Ref<LTrappingMazeRoom> room = other.GetComponent<LTrappingMazeRoom>())
        room->animalsInRoom.emplace_back(Owner());
}

void LTrappingAnimalController::OnAreaExited(Collider2D& other) {
    // Takes out one entry for the one added on entering. An animal that touches two rooms at once
    // is in both lists until it leaves one.
    if (const Ref<LTrappingMazeRoom> room = other.GetComponent<LTrappingMazeRoom>())
        RemoveFirst(room->animalsInRoom, Ref<SceneObject>(Owner()));
}

void LTrappingAnimalController::Exited() {
    constexpr float duration = 0.8f;
    // The wobble would bring it back to full size afterwards.
    animalIsMove.Kill();
    Tweens::Scale(Owner(), 0, duration).OnComplete([this] {
        LTrappingAudio::Instance()->PlaySaveAnimal();
        saved = true;
        LTrappingManager& manager = *LTrappingManager::Instance();
        // The count is not raised here, so it must be up to date before the shrinking ends.
        // Checking it afterwards lets the last animal vanish before the game closes.
        if (manager.totalAnimalsSaved >= manager.AnimalsToSave())
            manager.EndGame();
    });
}

}
