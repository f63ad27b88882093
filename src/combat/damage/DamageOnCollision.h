#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Brindlecove {

class Entity;

/// Hurts and knocks back the entities that its object physically touches, with a cooldown between two hurts.
class DamageOnCollision : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void OnContactBegan(const Engine::Contact& contact) override;

    bool IsOnCooldown() const { return _isOnCooldown; }
    /// Starts the whole cooldown, or ends it.
    void SetIsOnCooldown(bool value);
    float CooldownTime() const { return cooldownTime; }
    void SetCooldownTime(float value) { cooldownTime = value; }
    float DamageCooldown() const { return _damageCooldown; }
    /// The entity whose damage stat is dealt; with none, `Damage` is.
    const Engine::Ref<Entity>& GetEntity() const { return _entity; }
    int Damage() const { return _damage; }
    const std::string& DamageEffectName() const { return _damageEffectName; }
    bool DoKnockback() const { return _doKnockback; }
    float KnockbackDistance() const { return _knockbackDistance; }
    /// The speed of the knock-back, in world units a second.
    float SpeedFactor() const { return speedFactor; }
    void SetSpeedFactor(float value) { speedFactor = value; }

protected:
    void OnFrame() override;

private:
    void Hurt(Entity& victim);
    void KnockBack(Engine::SceneObject& victim) const;

    bool _isOnCooldown = false;
    float cooldownTime = 0;
    float _damageCooldown = 0.5f;
    Engine::Ref<Entity> _entity;
    int _damage = 0;
    std::string _damageEffectName = "fxp_generichit";
    bool _doKnockback = true;
    float _knockbackDistance = 0;
    float speedFactor = 2;
};

}
