#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

class MinigameHelpAction;

/// The bellows, each pump of which heats the fire.
class AlchemyBellow : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void OnClick();
    /// Hops for attention until it is stopped.
    void Effect();
    void StopEffect();

    Engine::Ref<Engine::SceneObject> windObject;
    /// How far a pump moves the needle, in canvas units.
    float temperatureAditive = 35;
    Engine::Ref<MinigameHelpAction> actionHelp;

protected:
    void OnCreated() override;

private:
    Engine::Vec3 startPosition{0};
};

}
