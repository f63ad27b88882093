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

/// A prop that the gravity gun sends sliding. It damages what it hits on the way, and bounces off obstacles. Where it
/// comes to rest on a pressure plate, the game keeps it there when the scene is made again, resumed games included;
/// anywhere else it goes back to its start, so that a prop pushed into a corner never stays there.
class PushableProp : public Engine::Component {
public:
    /// Declares the operation `RestOn` too.
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Makes the prop deal the pusher's damage until it comes to rest.
    void ActivateDamage(const Engine::Ref<Character>& pusher);
    void DeactivateDamage();
    /// Sets the prop down on that place, a plate as a rule, as though it had slid there; nothing if it rests on a plate
    /// already.
    void RestOn(const Engine::Ref<Engine::SceneObject>& place);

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
    void StopSliding();
    /// Keeps where it rests in the saved game if that is on a plate, and forgets it otherwise.
    void RememberRestingPlace(bool isOnPlate);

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
