/*
 * Copies an entity's starting numbers from its definition, then keeps them in range and tells
 * listeners about changes. Damage and healing both go through the health setter, which clamps the
 * value and raises the event that deaths depend on. Without a definition the numbers stay as they
 * were.
 */
#include "characters/entities/EntityStats.h"

#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "foundation/definitions/CharacterDef.h"

namespace Brindlecove {

using namespace Engine;

namespace {

/// A hit varies by up to a quarter of its amount either way.
constexpr int spreadDivisor = 4;

}

void EntityStats::Describe(Fields& fields) {
    fields("_entityDef", _entityDef)
        .Means("the definition whose health, damage, defense and speeds it starts with; a character's own when unset");
}

void EntityStats::OnBegin() {
    if (const Ref<Character> character = GetComponent<Character>(); character && !_entityDef)
        _entityDef = character->characterDef;
    if (!_entityDef) {
        Log::Warning("no characterDef found!");
        return;
    }
    // The maximum goes first: the health is clamped to it, and against the initial maximum of 0 it
    // would stay 0.
    SetMaxHealth(_entityDef->health);
    SetHealth(_maxHealth);
    SetDamage(_entityDef->damage);
    SetDefense(_entityDef->defense);
    SetAttackSpeed(_entityDef->attackSpeed);
    SetMoveSpeed(_entityDef->moveSpeed);
    Initialized.Raise(_entityDef);
}

void EntityStats::SetHealth(int value) {
    const int health = std::clamp(value, 0, _maxHealth);
    if (health == _health)
        return;
    _health = health;
    HealthChangedEvent.Raise(health);
}

void EntityStats::SetMoveSpeed(float value) {
    _moveSpeed = std::max(value, 0.f);
    SpeedChangedEvent.Raise(_moveSpeed + _speedBoost);
}

void EntityStats::SetSpeedBoost(float value) {
    if (value == _speedBoost)
        return;
    _speedBoost = value;
    SpeedChangedEvent.Raise(_moveSpeed + _speedBoost);
}

void EntityStats::Heal(int amount) {
    // More than is missing changes nothing, and could overflow.
    SetHealth(_health + std::min(amount, _maxHealth - _health));
}

void EntityStats::DoDamage(int damageAmount) {
    if (_health == 0)
        return;
    // Whole-number division: a hit of 10 spreads by 2, one of 3 by 0. Against a defense of 5 that
    // 3 gives -2, which is raised to 1.
    const int spread = damageAmount / spreadDivisor;
    const int dealt = std::max(damageAmount + Random::Range(-spread, spread) - _defense, 1);
    SetHealth(_health - dealt);
    DamageEvent.Raise(dealt);
}

}
