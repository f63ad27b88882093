#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class ParticleSystem;
}

namespace Brindlecove {

/// The bottle that takes the mixes, and that flies up as the finished medicine after the last one.
class MedicineFinalContainer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void EndGame();

    Engine::Ref<Engine::SceneObject> endPosition;
    Engine::Ref<Engine::ParticleSystem> finalParticle;
};

}
