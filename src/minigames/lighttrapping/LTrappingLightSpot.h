#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"

namespace Brindlecove::Engine {
class Light2D;
}

namespace Brindlecove {

class LTrappingFlashlightHUD;

/// A light that the player has placed. It startles the animals that can see it as it flares up, and soon goes out.
class LTrappingLightSpot : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The spot's whole life.
    Engine::Routine OnCreate();
    void DetectAnimals() const;
    /// The first collider on the line from a light to a point. A light placed in rock or on an animal meets that first.
    static std::optional<Engine::RayHit> SightLine(Engine::Vec2 from, Engine::Vec2 to, Engine::LayerMask layers);

    /// Seconds for which it burns.
    float timeToDestroy = 2.5f;
    Engine::Ref<Engine::Light2D> gameLight;
    float finalInner = 1;
    /// Also the reach within which animals react.
    float finalOuter = 3.5f;
    /// The animals, and what hides them.
    Engine::LayerMask layerCollider;
    Engine::Ref<LTrappingFlashlightHUD> flashlight;

protected:
    void OnBegin() override;
};

}
