#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Light2D;
}

namespace Brindlecove {

/// Makes its object's light flicker like a fire, around its authored place, strength and reach.
class FireLightSource : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    Engine::Vec3 positionOffsetRandom{0.1f, 0.1f, 0};
    float intensityRandom = 0.2f;
    float outerRangeRandom = 0.1f;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::Light2D> light;
    Engine::Vec3 lastOffset{0};
    float lastIntensityOffset = 0;
    float lastOuterRangeOffset = 0;
};

}
