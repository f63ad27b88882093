#include "world/props/PushableProp.h"

#include "combat/damage/DamageTrigger.h"
#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody2D.h"
#include "services/achievements/AchievementVariable.h"
#include "world/effects/FXSpawner.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr float speedPerUnit = 40;
/// So heavy that whoever it meets gives way.
constexpr float propMass = 10000;
/// Added in each step against an obstacle, so that the prop works itself free.
constexpr float escapeSpeed = 3;

bool IsWithObstacle(const Contact& contact) {
    return contact.Other().Layer() == LayerNamed("Obstacles");
}

Vec2 Bounced(Vec2 direction, Vec2 normal) {
    return Normalized(glm::reflect(direction, normal));
}

}

void PushableProp::Describe(Fields& fields) {
    fields("speed", speed).Means("how fast a push sends it, in fortieths of a world unit a second");
    fields("deaccel", deaccel).Means("speed lost in a second");
    fields("direction", direction).Means("the way it slides, set by each push");
    fields("_propsPushedVariable", _propsPushedVariable).Means("the achievement counter that each push moves on");
}

void PushableProp::Validate(Validator& validator) const {
    validator.Require(GetComponent<RigidBody2D>() && GetComponentInChildren<DamageTrigger>(),
                      "a pushable prop needs a RigidBody2D, and a DamageTrigger among its children");
}

void PushableProp::OnCreated() {
    rb = GetComponent<RigidBody2D>();
    rb->bodyType = BodyType::Kinematic;
    rb->gravityScale = 0;
    rb->mass = propMass;
    rb->freezeRotation = true;
    damageTrigger = GetComponentInChildren<DamageTrigger>();
    spawner = GetComponentInChildren<FXSpawner>();
    if (spawner)
        spawner->SetEnabled(false);
}

void PushableProp::ActivateDamage(const Ref<Character>& pusher) {
    if (_propsPushedVariable)
        _propsPushedVariable->IncrementValue(1);
    // The hit box goes with a pusher who falls during the slide; the prop still has to move.
    if (damageTrigger)
        damageTrigger->Initialize(pusher);
    if (spawner)
        spawner->SetEnabled(true);
}

void PushableProp::DeactivateDamage() {
    if (damageTrigger)
        damageTrigger->initialized = false;
    if (spawner)
        spawner->SetEnabled(false);
}

void PushableProp::OnFixedStep() {
    if (speed > 0) {
        rb->bodyType = BodyType::Dynamic;
        shouldRefreshPathfind = true;
        rb->MovePosition(rb->Position() + Normalized(direction) / speedPerUnit * speed * Time::FixedStep());
        speed -= deaccel * Time::FixedStep();
        if (speed <= 0) {
            speed = 0;
            rb->velocity = {};
        }
    } else if (std::exchange(shouldRefreshPathfind, false)) {
        rb->bodyType = BodyType::Kinematic;
        rb->velocity = {};
        DeactivateDamage();
    }
}

void PushableProp::OnContactBegan(const Contact& contact) {
    if (!IsWithObstacle(contact))
        return;
    if (std::exchange(shouldSetLastDirection, false))
        lastDirection = direction;
    const Vec2 normal = contact.points.front().normal;
    direction = Bounced(direction, {normal.x, -normal.y});
}

void PushableProp::OnContactStayed(const Contact& contact) {
    if (!IsWithObstacle(contact))
        return;
    Vec2 sum{0};
    for (const ContactPoint& point : contact.points)
        sum += point.normal;
    speed += escapeSpeed;
    direction = Bounced(lastDirection, sum / static_cast<float>(contact.points.size()));
}

}
