#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace Brindlecove::Engine {
class Collider2D;
class Template;
}

namespace Brindlecove {

class DamageOnCollision;
class FrameAnimation;

enum class TrapType { AreaOfEffect, Projectile };

/// A trap that fires on a fixed cycle: it hurts to touch for a while, or it launches a projectile.
class TimedTrap : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    const Engine::Ref<DamageOnCollision>& GetDamageTrigger() const { return _damageTrigger; }
    const Engine::Ref<Engine::Collider2D>& Collider() const { return _collider; }
    bool IsFiring() const { return activated; }

    TrapType trapType = TrapType::AreaOfEffect;
    /// Seconds from the end of one firing to the next.
    float triggerCooldown = 2.5f;
    std::string activationAudio;
    std::string deactivationAudio;
    Engine::Ref<Engine::Template> activationFX;
    /// Seconds that a firing lasts.
    float deactivationCooldown = 1;
    /// An inactive object at the muzzle, of which each shot is a copy.
    Engine::Ref<Engine::SceneObject> projectile;
    Engine::Vec2i direction{0};

protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    void SetFiring(bool isFiring);
    void SetAreaHurts(bool hurts);
    void Launch() const;

    Engine::Ref<DamageOnCollision> _damageTrigger;
    Engine::Ref<Engine::Collider2D> _collider;
    float currentCooldown = 0;
    std::vector<Engine::Ref<FrameAnimation>> frames;
    bool activated = false;
};

}
