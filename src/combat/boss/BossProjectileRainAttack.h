#pragma once

#include "combat/boss/BossAttack.h"

#include <vector>

namespace Brindlecove {

class PositionMarker;

/// A warning area flashes at one of the arena's "projectile-rain" markers, and then a row of hit boxes falls inside it.
class BossProjectileRainAttack : public BossAttack {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void CancelAttack() override;

    /// Where the hit boxes of the present or the last rain fall.
    Engine::Rect Area() const;

    int numFlashes = 5;
    int numProjectiles = 6;
    float projectileInterval = 0.1f;
    /// The warning area: its root carries a sprite.
    Engine::Ref<Engine::Template> markerTemplate;
    /// Its root carries a `DamageTrigger`.
    Engine::Ref<Engine::Template> projectileTemplate;

protected:
    void OnBegin() override;
    void OnRemoved() override;
    Engine::Routine AnimateTelegraph() override;
    Engine::Routine AnimateAttack() override;
    Engine::Routine AnimateRecovery() override;

private:
    /// Never the place of the last rain; false when the arena has too few markers for that.
    bool TryChooseArea();
    void StartWarning();
    void DropProjectile();

    /// Of the last rain of either arm.
    static inline Engine::Ref<PositionMarker> lastMarker;

    Engine::Ref<Engine::SceneObject> aoeMarker;
    std::vector<Engine::Ref<Engine::SceneObject>> explosions;
};

}
