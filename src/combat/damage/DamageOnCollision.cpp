/*
 * Turns the start of a physical contact into damage, an effect and a push. The cooldown limits
 * only the hurting; the push follows each contact with a living source. OnFrame runs the cooldown
 * down, and since only new contacts are handled, an entity that stays in touch is not hurt again
 * when it ends.
 */
#include "combat/damage/DamageOnCollision.h"

#include "characters/entities/Entity.h"
#include "characters/entities/EntityStats.h"
#include "combat/damage/HitEffects.h"
#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"

namespace Brindlecove {

using namespace Engine;

void DamageOnCollision::Describe(Fields& fields) {
    fields("_damageCooldown", _damageCooldown).Means("seconds after a hit before it hurts again");
    fields("_entity", _entity)
        .Means("the one that hurts, whose damage it deals and whose death stops it; unset for a trap");
    fields("_damage", _damage).Means("the damage that it deals when no `_entity` is set, before defense");
    fields("_damageEffectName", _damageEffectName, "effect").Means("the effect where it hits");
    fields("_doKnockback", _doKnockback).Means("pushes whoever touches it away");
    fields("_knockbackDistance", _knockbackDistance).Means("how far it pushes, in world units, or as far as a wall");
    fields("SpeedFactor", speedFactor).Means("how fast the push goes, in units a second");
}

void DamageOnCollision::Validate(Validator& validator) const {
    validator.Require(!_doKnockback || speedFactor > 0, "a knock-back needs a SpeedFactor above 0");
}

void DamageOnCollision::SetIsOnCooldown(bool value) {
    _isOnCooldown = value;
    // Flag and time change together, so a restart always begins with the full duration.
    cooldownTime = value ? _damageCooldown : 0;
}

void DamageOnCollision::OnFrame() {
    if (!_isOnCooldown)
        return;
    // With 0.5 s and frames of 0.2 s, the time goes 0.3, 0.1, -0.1, and the third frame ends the
    // cooldown.
    cooldownTime -= Time::Delta();
    if (cooldownTime <= 0)
        SetIsOnCooldown(false);
}

void DamageOnCollision::OnContactBegan(const Contact& contact) {
    const Ref<Entity> victim = contact.Other().GetComponent<Entity>();
    if (!victim || (_entity && _entity->destroyed))
        return;
    if (!victim->invulnerable && !_isOnCooldown)
        Hurt(*victim);
    // Tests `victim` again, because the damage may have removed it. An invulnerable victim is
    // pushed too.
    if (_doKnockback && victim)
        KnockBack(victim->Owner());
}

void DamageOnCollision::Hurt(Entity& victim) {
    if (victim.Stats()) {
        victim.Stats()->DoDamage(_entity ? _entity->Stats()->Damage() : _damage);
        // A victim without stats takes no damage and so starts no cooldown, but the effect still
        // plays.
        SetIsOnCooldown(true);
    }
    PlayHitEffect(_damageEffectName, victim);
}

void DamageOnCollision::KnockBack(SceneObject& victim) const {
    const Vec2 start = victim.Position2D();
    const Vec2 direction = Normalized(start - Owner().Position2D());
    const std::optional<RayHit> obstacle = Physics::Raycast(start, direction, _knockbackDistance);
    // A wall shortens the way, and the time with it: 3 units at speed 2 take 1.5 s, but with a
    // wall after 1 unit 0.5 s. Validate keeps the divisor above 0.
    const Vec2 end = obstacle ? obstacle->point : start + direction * _knockbackDistance;
    Tweens::Move(victim, Vec3(end, 0), Distance(start, end) / speedFactor);
}

}
