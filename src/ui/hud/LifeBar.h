#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Image;
}

namespace Brindlecove {

class EntityStats;

/// A health bar that follows an entity's stats, and shakes its heart whenever it drops.
class LifeBar : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// None lets go. The bar itself moves at the next change of health.
    void SetTrackedStats(const Engine::Ref<EntityStats>& stats);
    /// Slides to a share between 0 and 1 over that many seconds.
    void SetLifeBarFillAmount(float value, float barChangeTimeSpeed);
    void SetFillToCurrentEntityHealth(int health);

    Engine::Ref<Engine::Image> fillBar;
    Engine::Ref<Engine::SceneObject> heartImage;
    Engine::Ref<EntityStats> Stats;

private:
    void ShakeHeart();

    Engine::Tween shakeTween;
    Engine::Tween fillTween;
};

}
