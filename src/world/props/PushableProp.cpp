/*
 * Slides a prop along, slows it down and settles where it may stay. A push sets `speed` and
 * `direction` and calls `ActivateDamage`; from then on `OnFixedStep` moves the body and the
 * contact handlers turn it at obstacles. Once the speed has run out, the next step calls
 * `StopSliding` and asks the levers whether the prop presses one. The answer adds or removes a
 * record in the player data, which `OnCreated` reads to put the prop back on its plate.
 */
#include "world/props/PushableProp.h"

#include "combat/damage/DamageTrigger.h"
#include "engine/Engine.h"
#include "engine/content/Scenes.h"
#include "engine/content/Validator.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody2D.h"
#include "foundation/data/DataManager.h"
#include "services/achievements/AchievementVariable.h"
#include "world/effects/FXSpawner.h"
#include "world/props/Lever.h"

namespace Brindlecove {

using namespace Engine;

namespace {

// Speed is divided by this: a speed of 80 covers 2 units a second.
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

/// None without the game's managers, as in a scene shown alone.
std::vector<PropOnPlateInfo>* PropsOnPlates() {
    const Ref<DataManager> data = DataManager::Instance();
    return data ? &data->playerData.propsOnPlates : nullptr;
}

// Scene and path together name a prop, since two scenes may hold the same path. Both are read once
// here, not for each record.
auto IsOf(const SceneObject& prop) {
    return [scene = Scenes::ActiveName(), path = prop.Path()](const PropOnPlateInfo& record) {
        return record.sceneName == scene && record.propPath == path;
    };
}

}

void PushableProp::Describe(Fields& fields) {
    fields("speed", speed).Means("how fast a push sends it, in fortieths of a world unit a second");
    fields("deaccel", deaccel).Means("speed lost in a second");
    fields("direction", direction).Means("the way it slides, set by each push");
    fields("_propsPushedVariable", _propsPushedVariable).Means("the achievement counter that each push moves on");
    fields.Operation("RestOn", this, &PushableProp::RestOn);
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
    if (const std::vector<PropOnPlateInfo>* records = PropsOnPlates()) {
        if (const auto record = std::ranges::find_if(*records, IsOf(Owner())); record != records->end())
            Owner().SetPosition(Vec3(record->GetPosition(), Owner().Position().z));
    }
}

// Starts no movement by itself: `OnFixedStep` waits for a `speed` above zero.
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
        // Dynamic for the slide, so that it collides with obstacles; `StopSliding` makes it
        // kinematic again, so that nothing shoves it at rest.
        rb->bodyType = BodyType::Dynamic;
        // Stays set after the last sliding step, so that the branch below runs once when the speed
        // is spent.
        shouldRefreshPathfind = true;
        // The direction is normalised, so its length has no say in the speed. With the default
        // `deaccel` of 2, a speed of 20 starts at half a unit a second and runs out after 10
        // seconds.
        rb->MovePosition(rb->Position() + Normalized(direction) / speedPerUnit * speed * Time::FixedStep());
        speed -= deaccel * Time::FixedStep();
        if (speed <= 0) {
            speed = 0;
            rb->velocity = {};
        }
    } else if (shouldRefreshPathfind) {
        StopSliding();
        // The plates have heard of it by now: it entered their areas in an earlier step.
        RememberRestingPlace(std::ranges::any_of(
            Lever::InWorld(), [this](const Ref<Lever>& lever) { return lever->IsPressedBy(Owner()); }));
    }
}

void PushableProp::StopSliding() {
    speed = 0;
    shouldRefreshPathfind = false;
    rb->bodyType = BodyType::Kinematic;
    rb->velocity = {};
    DeactivateDamage();
}

void PushableProp::RestOn(const Ref<SceneObject>& place) {
    if (!place)
        return;
    const Ref<Lever> plate = place->GetComponent<Lever>();
    // Where it rests on a plate it is remembered, even before the plates of a scene just made have heard of it.
    const std::vector<PropOnPlateInfo>* records = PropsOnPlates();
    if ((plate && plate->IsPressedBy(Owner())) || (records && std::ranges::any_of(*records, IsOf(Owner()))))
        return;
    // Clears `shouldRefreshPathfind` too, so that the next step does not replace the record made
    // below by the plates' own answer.
    StopSliding();
    Owner().SetPosition(Vec3(place->Position2D(), Owner().Position().z));
    RememberRestingPlace(plate && plate->requiresPressure);
}

void PushableProp::RememberRestingPlace(bool isOnPlate) {
    std::vector<PropOnPlateInfo>* records = PropsOnPlates();
    if (!records)
        return;
    // Erasing first keeps a prop to one record at most, however often it comes to rest.
    std::erase_if(*records, IsOf(Owner()));
    if (isOnPlate) {
        const Vec2 place = Owner().Position2D();
        records->push_back({Scenes::ActiveName(), Owner().Path(), {place.x, place.y}});
    }
}

void PushableProp::OnContactBegan(const Contact& contact) {
    if (!IsWithObstacle(contact))
        return;
    // Taken before `direction` is turned, and for the first obstacle after a push, as reading the
    // flag also clears it.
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
    // Reflects the stored direction, not the current one, which would turn back and forth. Against
    // a normal of (-1, 0), a stored (1, 0) gives (-1, 0) in every step; reflecting that result
    // again would point it into the obstacle.
    direction = Bounced(lastDirection, sum / static_cast<float>(contact.points.size()));
}

}
