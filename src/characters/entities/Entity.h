#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Brindlecove::Achievements {
class AchievementVariable;
}

namespace Brindlecove {

class EntityStats;

/// Anything that can be hit, lose health and be destroyed: a character, a breakable prop, a part of the boss.
class Entity : public Engine::Component {
public:
    /// The `entityGroup` of enemies.
    static constexpr std::string_view enemyGroup = "enemy";

    void Describe(Engine::Fields& fields) override;

    /// May be none.
    const Engine::Ref<EntityStats>& Stats() const { return _stats; }
    float InvulnerabilityTimout() const { return _invulnerabilityTimeout; }
    const Engine::Ref<Achievements::AchievementVariable>& DestroyEntityCounter() const { return _destroyEntityCounter; }

    /// Each call runs a timer of its own, and the first to end makes the entity vulnerable again.
    void MakeInvulnerableForSeconds(float seconds);
    /// Counts the death, raises `onDestroyed` and runs the death effect. Health reaching 0 calls it.
    void Die();
    /// Removes the entity without any of that.
    void Kill();

    std::string id;
    /// For those who deal damage to respect; the stats themselves take every hit.
    bool invulnerable = false;
    bool destroyed = false;
    bool isTargetable = true;
    /// The team: damage triggers and target finders compare these.
    std::string entityGroup;
    Engine::Event<> onDestroyed;

protected:
    Entity() = default;

    // An override of these two calls this class's as well.
    void OnActivated() override;
    void OnDeactivated() override;
    /// Destroys the object.
    virtual void DeathEffect();

private:
    void OnHealthChanged(int health);
    Engine::Routine EndInvulnerabilityAfter(float seconds);

    Engine::Ref<EntityStats> _stats;
    /// How long a stun keeps a character invulnerable.
    float _invulnerabilityTimeout = 0;
    Engine::Ref<Achievements::AchievementVariable> _destroyEntityCounter;
};

}
