#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

class EntityDef;

/// The live numbers of an entity. All are 0 until the component begins and copies them from its definition or, without
/// one, from that of the character on its object. Only the speed boost can be negative.
class EntityStats : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    const Engine::Ref<EntityDef>& GetEntityDef() const { return _entityDef; }

    int Health() const { return _health; }
    /// Clamps to the maximum, and raises `HealthChangedEvent` when the health changes.
    void SetHealth(int value);
    int MaxHealth() const { return _maxHealth; }
    /// Leaves the health as it is, even above the new maximum.
    void SetMaxHealth(int value) { _maxHealth = std::max(value, 0); }
    int Damage() const { return _damage; }
    void SetDamage(int value) { _damage = std::max(value, 0); }
    int Defense() const { return _defense; }
    void SetDefense(int value) { _defense = std::max(value, 0); }
    float AttackSpeed() const { return _attackSpeed; }
    void SetAttackSpeed(float value) { _attackSpeed = std::max(value, 0.f); }
    /// World units a second, without the boost.
    float MoveSpeed() const { return _moveSpeed; }
    /// Raises `SpeedChangedEvent` even when nothing changes.
    void SetMoveSpeed(float value);
    float SpeedBoost() const { return _speedBoost; }
    void SetSpeedBoost(float value);

    void Heal(int amount);
    /// One hit: the amount varies by up to a quarter, the defense is taken off, and at least 1 is dealt. The dead take
    /// no hits.
    void DoDamage(int damageAmount);

    /// With the move speed plus the boost.
    Engine::Event<float> SpeedChangedEvent;
    Engine::Event<int> HealthChangedEvent;
    /// With the damage dealt, which may be more than the health that was left. A death has already run by then.
    Engine::Event<int> DamageEvent;
    Engine::Event<Engine::Ref<EntityDef>> Initialized;

protected:
    void OnBegin() override;

private:
    Engine::Ref<EntityDef> _entityDef;
    int _health = 0;
    int _maxHealth = 0;
    int _damage = 0;
    int _defense = 0;
    float _attackSpeed = 0;
    float _moveSpeed = 0;
    float _speedBoost = 0;
};

}
