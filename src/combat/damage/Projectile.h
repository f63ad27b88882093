#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Brindlecove::Engine {
class Template;
}

namespace Brindlecove {

class Character;
class DamageTrigger;
class Entity;

/// Flies a hit box along its owner's facing, or homes on its owner's target. It ends on an obstacle, with its hit box,
/// or when its owner is gone.
///
/// The hit box may be wide; a circle collider on the object or a child is the core that obstacles must touch.
class Projectile : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void OnDamage(Engine::Ref<Entity> entity);
    /// Whether the core touches that collider now.
    bool IsSecondaryTriggered(const Engine::Collider2D& collider) const;

    void OnAreaEntered(Engine::Collider2D& other) override { EndOnObstacle(other); }
    void OnAreaStayed(Engine::Collider2D& other) override { EndOnObstacle(other); }

    /// Set right after creation; a trap's projectile has none.
    Engine::Ref<Character> owner;
    Engine::Ref<Entity> target;
    bool homing = false;
    /// World units a second.
    float speed = 1;
    /// How long a homing projectile flies on once its target is destroyed.
    float noTargetMaxDespawnTimeout = 1.5f;
    float noTargetMinDespawnTimeout = 0.2f;
    /// An owner's facing replaces it.
    Engine::Vec3 direction{1};
    Engine::Ref<DamageTrigger> damageTrigger;
    /// Spawned where the projectile ends.
    Engine::Ref<Engine::Template> damageFX;
    std::string spawnAudio;
    std::string hitAudio;
    /// Authored, but never played.
    std::string despawnAudio;

protected:
    void OnBegin() override;
    void OnFrame() override;
    void OnRemoved() override;

private:
    void HomeOnTarget();
    bool TouchesSightBlocker() const;
    void EndOnObstacle(const Engine::Collider2D& other);

    bool started = false;
    bool startedWithOwner = false;
};

}
