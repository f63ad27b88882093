#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Achievements {
class AchievementVariable;
}

namespace Brindlecove::Engine {
class RigidBody2D;
}

namespace Brindlecove {

class Character;
class DamageTrigger;
class FXSpawner;

/// A prop that the gravity gun sends sliding. It damages what it hits on the way, and bounces off obstacles.
class PushableProp : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Makes the prop deal the pusher's damage until it comes to rest.
    void ActivateDamage(const Engine::Ref<Character>& pusher);
    void DeactivateDamage();

    void OnContactBegan(const Engine::Contact& contact) override;
    void OnContactStayed(const Engine::Contact& contact) override;

    const Engine::Ref<Achievements::AchievementVariable>& PropsPushedVariable() const { return _propsPushedVariable; }

    /// In fortieths of a world unit a second.
    float speed = 0;
    /// Speed lost in a second.
    float deaccel = 2;
    Engine::Vec2 direction{1, 1};
    /// Set by each push.
    bool shouldSetLastDirection = false;

protected:
    void OnCreated() override;
    void OnFixedStep() override;

private:
    Engine::Ref<Engine::RigidBody2D> rb;
    Engine::Ref<DamageTrigger> damageTrigger;
    /// Set while it slides.
    bool shouldRefreshPathfind = false;
    /// The direction in which it met its first obstacle since the push.
    Engine::Vec2 lastDirection{0};
    Engine::Ref<FXSpawner> spawner;
    Engine::Ref<Achievements::AchievementVariable> _propsPushedVariable;
};

}
