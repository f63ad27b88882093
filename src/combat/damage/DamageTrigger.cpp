/*
 * Checks a collider's overlaps at a tick and passes each permitted entity on to damage, effects
 * and the `onDamagedEntity` event. Initialize must come first, since OnFrame does nothing before
 * it. It also ties the hit box to an owner, whose death stops the checks at once and removes the
 * object in the next OnFrame. The list of colliders already hit carries over from check to check
 * and is cleared on deactivation or a new Initialize.
 */
#include "combat/damage/DamageTrigger.h"

#include "characters/entities/Character.h"
#include "characters/entities/EntityStats.h"
#include "combat/damage/HitEffects.h"
#include "combat/damage/Targeting.h"
#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/physics/Physics.h"
#include "foundation/utilities/Utilities.h"
#include "services/achievements/AchievementVariable.h"
#include "world/effects/FXManager.h"

namespace Brindlecove {

using namespace Engine;

void DamageTrigger::Describe(Fields& fields) {
    fields("DamageAmount", damageAmount);
    fields("groupDamagePriority", groupDamagePriority);
    fields("damageTickInterval", damageTickInterval);
    fields("despawnTimeout", despawnTimeout);
    fields("targetMode", targetMode);
    fields("damageHitMode", damageHitMode);
    fields("onDamagedEntity", onDamagedEntity);
    fields("spawnEffect", spawnEffect);
    fields("damageEffect", damageEffect);
    fields("spawnEffectName", spawnEffectName, "effect");
    fields("damageEffectName", damageEffectName, "effect");
    fields("_defeatWithPushVariable", _defeatWithPushVariable);
}

void DamageTrigger::Validate(Validator& validator) const {
    validator.Require(static_cast<bool>(GetComponent<Collider2D>()), "a hit box needs a collider on its object");
}

void DamageTrigger::OnCreated() {
    // Only a default: the field is public, and BossPunchAttack puts another collider in its place.
    triggerCollider = GetComponent<Collider2D>();
}

void DamageTrigger::OnDeactivated() {
    overlapColliders.clear();
    damagedEntities.clear();
    damageTickCooldown = 0;
}

void DamageTrigger::OnRemoved() {
    StopWatchingOwner();
}

void DamageTrigger::Initialize(const Ref<Character>& setOwner) {
    damagedEntities.clear();
    // Has to run before `owner` is overwritten, or the old owner would keep its subscription.
    StopWatchingOwner();
    owner = setOwner;
    // Remembers that there was an owner, since `owner` is cleared when that one dies. A hit box
    // that never had one must not end for lack of it.
    createdByCharacter = static_cast<bool>(owner);
    if (owner)
        AdoptOwner();

    SpawnEffectTemplate(spawnEffect, Owner().Position());
    if (!spawnEffectName.empty())
        FXManager::Instance()->CreateEffect(spawnEffectName, Owner().Position());

    initialized = true;
    // A reused hit box may still hold the long wait that the death of its last owner gave it.
    damageTickCooldown = 0;
    despawnCooldown = despawnTimeout;
}

// The owner must carry a Targeting and stats; both are used unchecked. An amount set before
// Initialize is lost here.
void DamageTrigger::AdoptOwner() {
    ownerCollider = owner->GetComponent<Collider2D>();
    ownerTargeting = owner->GetComponent<Targeting>();
    owner->onDestroyed.Add(this, &DamageTrigger::OnOwnerKilled);
    groupDamagePriority = ownerTargeting->groupTargetPriority;
    damageAmount = owner->Stats()->Damage();
}

void DamageTrigger::StopWatchingOwner() {
    if (owner)
        owner->onDestroyed.Remove(this, &DamageTrigger::OnOwnerKilled);
}

void DamageTrigger::OnOwnerKilled() {
    constexpr float neverAgain = 999;
    if (!owner)
        return;
    StopWatchingOwner();
    owner = nullptr;
    // Blocks further checks until OnFrame finds the owner gone and destroys the object.
    damageTickCooldown = neverAgain;
}

void DamageTrigger::OnFrame() {
    if (!initialized)
        return;

    if (damageTickCooldown > 0)
        damageTickCooldown -= Time::Delta();
    if (damageTickCooldown <= 0) {
        // Set before the check, so that a cooldown changed by what the hit sets off, such as the
        // owner's death, is not overwritten.
        damageTickCooldown = damageTickInterval;
        CheckDamage();
        // A check in `Once` mode may have destroyed this object, and nothing below may touch it
        // then.
        if (IsDestroyed())
            return;
    }

    if (despawnCooldown > 0 && despawnTimeout > 0) {
        despawnCooldown -= Time::Delta();
        if (despawnCooldown <= 0) {
            Log::Info("Destroy by timeout");
            Destroy(Owner());
        }
    }

    if (createdByCharacter && (!owner || owner->destroyed))
        Destroy(Owner());
}

void DamageTrigger::CheckDamage() {
    overlapColliders = Physics::OverlapCollider(*triggerCollider);
    std::erase_if(overlapColliders, [this](const Ref<Collider2D>& collider) { return !MayDamage(collider); });
    if (overlapColliders.empty())
        return;
    // The list is filtered already and not empty, so one permitted victim remains. Together with
    // `OncePerTarget`, three enemies in the area are hit one per tick, as each check drops those
    // already hit.
    if (targetMode == DamageTargetMode::Nearest)
        overlapColliders.resize(1);

    // A copy, since what a hit sets off may deactivate this hit box or remove another victim.
    for (const Ref<Collider2D>& collider : std::vector(overlapColliders)) {
        // The reference may have become empty through an earlier hit in this loop.
        if (!collider)
            continue;
        AddUnique(damagedEntities, collider);
        DamageEntity(*collider->GetComponent<Entity>());
    }
    // Comes after the loop, so with `All` each victim of this check is hit before the box is
    // spent.
    if (damageHitMode == DamageHitMode::Once)
        DestroyNow(Owner());
}

bool DamageTrigger::MayDamage(const Ref<Collider2D>& collider) const {
    // Hits are remembered by collider, not by entity. `Many` ignores the memory and hits again at
    // each tick.
    if (collider == ownerCollider || (damageHitMode != DamageHitMode::Many && Contains(damagedEntities, collider)))
        return false;
    const Ref<Entity> entity = collider->GetComponent<Entity>();
    return entity && !entity->destroyed && Contains(groupDamagePriority, entity->entityGroup);
}

void DamageTrigger::DamageEntity(Entity& entity) {
    if (!entity.invulnerable) {
        // The watch must stand before DoDamage, which may already raise the death.
        if (_defeatWithPushVariable && entity.entityGroup == Entity::enemyGroup)
            WatchForDefeat(entity);
        if (entity.Stats())
            entity.Stats()->DoDamage(damageAmount);
    }
    SpawnEffectTemplate(damageEffect, entity.Owner().Position());
    PlayHitEffect(damageEffectName, entity);
    onDamagedEntity.Raise(entity);
}

void DamageTrigger::WatchForDefeat(Entity& entity) const {
    // The counter itself subscribes, so that the watch outlasts a spent hit box and two hits count one defeat.
    Achievements::AchievementVariable* counter = _defeatWithPushVariable.Get();
    entity.onDestroyed.RemoveAll(counter);
    entity.onDestroyed.Add(counter, [counter] { counter->IncrementValue(1); });
    // Ends the watch after a frame, so that a later death from another cause is not counted for
    // this hit.
    Utilities::WaitOneFrame(entity, [&entity, counter] { entity.onDestroyed.RemoveAll(counter); });
}

void DamageTrigger::LogVars() const {
    Log::Info("{} + {}", despawnCooldown, despawnTimeout);
}

}
