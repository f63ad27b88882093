/*
 * Moves a hit box along `direction` and decides when the flight ends, while the DamageTrigger
 * beside it finds the victims and reports them through `onDamagedEntity`. OnBegin takes target and
 * direction from the owner once, so `owner` has to be set before it runs. After that only homing
 * changes the direction.
 */
#include "combat/damage/Projectile.h"

#include "characters/entities/Character.h"
#include "characters/movement/MobileObject.h"
#include "combat/damage/DamageTrigger.h"
#include "combat/damage/HitEffects.h"
#include "combat/damage/Targeting.h"
#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "foundation/audio/AudioManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

/// The share of the way towards the target by which the direction turns in each frame.
constexpr float homingBlend = 0.03f;
constexpr float hitVolume = 0.5f;

}

void Projectile::Describe(Fields& fields) {
    fields("homing", homing);
    fields("speed", speed);
    fields("noTargetMaxDespawnTimeout", noTargetMaxDespawnTimeout);
    fields("noTargetMinDespawnTimeout", noTargetMinDespawnTimeout);
    fields("direction", direction);
    fields("damageFX", damageFX);
    fields("spawnAudio", spawnAudio, "sound");
    fields("hitAudio", hitAudio, "sound");
    fields("despawnAudio", despawnAudio, "sound");
}

void Projectile::Validate(Validator& validator) const {
    validator.Require(GetComponent<DamageTrigger>() && GetComponentInChildren<CircleCollider2D>(),
                      "a projectile needs a DamageTrigger, and a circle collider on its object or a child");
}

void Projectile::OnBegin() {
    damageTrigger = GetComponent<DamageTrigger>();
    damageTrigger->onDamagedEntity.Add(this, &Projectile::OnDamage);
    // A scene shown without the managers launches in silence.
    if (const Ref<AudioManager> audio = AudioManager::Instance(); audio && !spawnAudio.empty())
        audio->Play(spawnAudio);
    if (owner) {
        target = owner->targeting->target;
        direction = Vec3(owner->characterMovement->facingDirection, 0);
        // Lets OnFrame tell a lost owner from one that never was, so a trap's projectile flies on.
        startedWithOwner = true;
    }
    started = true;
}

void Projectile::OnFrame() {
    if (!started)
        return;
    // Once the reference to the target is empty, the projectile keeps its last direction.
    if (homing && target)
        HomeOnTarget();
    Owner().SetPosition(Owner().Position() + direction * speed * Time::Delta());

    // The whole hit box counts against sight blockers, whereas obstacles must touch the core.
    const bool lostOwner = startedWithOwner && (!owner || owner->destroyed);
    if (lostOwner || TouchesSightBlocker())
        Destroy(Owner());
}

void Projectile::OnRemoved() {
    SpawnEffectTemplate(damageFX, Owner().LocalPosition());
}

void Projectile::HomeOnTarget() {
    const Vec2 towardsTarget = Normalized(target->Owner().Position2D() - Owner().Position2D());
    // The blend is not normalised, so a turn also slows the flight: from (1, 0) towards (0, 1) the
    // first frame gives (0.97, 0.03).
    direction = Vec3(Lerp(Vec2(direction), towardsTarget, homingBlend), 0);
    // Shortens the remaining life just once: with 4 s left it may become 0.8, which is no longer
    // above 1.5, so the next frame leaves it alone.
    if (target->destroyed && damageTrigger->despawnCooldown > noTargetMaxDespawnTimeout)
        damageTrigger->SetDespawnCooldown(Random::Range(noTargetMinDespawnTimeout, noTargetMaxDespawnTimeout));
}

bool Projectile::TouchesSightBlocker() const {
    return std::ranges::any_of(Physics::OverlapCollider(*damageTrigger->triggerCollider), [](const auto& collider) {
        return collider->Owner().Tag() == Targeting::sightBlockerTag;
    });
}

void Projectile::EndOnObstacle(const Collider2D& other) {
    // Called on entering and on staying, because the wide hit box may reach an obstacle frames
    // before the core does.
    if (other.Owner().Layer() == LayerNamed("Obstacles") && IsSecondaryTriggered(other))
        Destroy(Owner());
}

bool Projectile::IsSecondaryTriggered(const Collider2D& collider) const {
    return GetComponentInChildren<CircleCollider2D>()->IsTouching(collider);
}

void Projectile::OnDamage(Ref<Entity>) {
    if (const Ref<AudioManager> audio = AudioManager::Instance(); audio && !hitAudio.empty())
        audio->Play(hitAudio, hitVolume);
    // In the other modes the projectile flies on through its victims. An invulnerable victim ends
    // it as well, since the event is raised for it too.
    if (damageTrigger->damageHitMode == DamageHitMode::Once)
        Destroy(Owner());
}

}
