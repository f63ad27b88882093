#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace Brindlecove::Achievements {
class AchievementVariable;
}

namespace Brindlecove::Engine {
class Collider2D;
class Template;
}

namespace Brindlecove {

class Character;
class Entity;
class Targeting;

/// Whom one check damages. `Nearest` is the first collider that the overlap query lists, whatever its distance.
enum class DamageTargetMode { Nearest, All };

/// `Once` spends the hit box on the first check that hits.
enum class DamageHitMode { Once, OncePerTarget, Many };

/// A hit box. Once initialised, it checks its collider's overlaps at a fixed tick and damages the entities of the
/// groups that it may hurt, until it is spent, times out or loses its owner.
class DamageTrigger : public Engine::Component {
public:
    using DamageEvent = Engine::Event<Engine::Ref<Entity>>;

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Arms the hit box. An owner replaces the authored amount and groups with its own.
    void Initialize(const Engine::Ref<Character>& setOwner);
    void CheckDamage();
    /// Counts only while `despawnTimeout` is above 0.
    void SetDespawnCooldown(float value) { despawnCooldown = value; }
    void OnOwnerKilled();
    void LogVars() const;

    int DamageAmount() const { return damageAmount; }
    void SetDamageAmount(int value) { damageAmount = value; }
    /// Counts the enemies that this hit box defeats; may be none.
    const Engine::Ref<Achievements::AchievementVariable>& DefeatWithPushVariable() const {
        return _defeatWithPushVariable;
    }

    Engine::Ref<Character> owner;
    std::vector<std::string> groupDamagePriority;
    /// Seconds between two checks; 0 checks in every frame.
    float damageTickInterval = 0;
    /// Seconds of life after `Initialize`; 0 never times out.
    float despawnTimeout = 0;
    DamageTargetMode targetMode = DamageTargetMode::Nearest;
    DamageHitMode damageHitMode = DamageHitMode::Once;
    /// Also raised for an invulnerable entity.
    DamageEvent onDamagedEntity;
    Engine::Ref<Engine::Template> spawnEffect;
    Engine::Ref<Engine::Template> damageEffect;
    std::string spawnEffectName;
    std::string damageEffectName;

    /// Whoever reuses a hit box clears this between uses.
    bool initialized = false;
    float despawnCooldown = 0;
    Engine::Ref<Engine::Collider2D> triggerCollider;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDeactivated() override;
    void OnRemoved() override;

private:
    void AdoptOwner();
    void StopWatchingOwner();
    bool MayDamage(const Engine::Ref<Engine::Collider2D>& collider) const;
    void DamageEntity(Entity& entity);
    void WatchForDefeat(Entity& entity) const;

    int damageAmount = 0;
    Engine::Ref<Engine::Collider2D> ownerCollider;
    Engine::Ref<Targeting> ownerTargeting;
    float damageTickCooldown = 0;
    std::vector<Engine::Ref<Engine::Collider2D>> damagedEntities;
    std::vector<Engine::Ref<Engine::Collider2D>> overlapColliders;
    bool createdByCharacter = false;
    Engine::Ref<Achievements::AchievementVariable> _defeatWithPushVariable;
};

}
