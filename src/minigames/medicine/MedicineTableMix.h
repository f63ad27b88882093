#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class ParticleSystem;
}

namespace Brindlecove {

class MedicineIngredient;

/// The mixing table. It watches its two slots, which are its first two children, and judges the pair once both are
/// filled. The items find it by the tag "Player".
class MedicineTableMix : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void CheckResult();
    /// Blinks the cross.
    void DeniedXAnimation();

    bool hasTool = false;
    bool hasMaterial = false;
    Engine::Ref<Engine::SceneObject> toolPosition;
    Engine::Ref<Engine::SceneObject> materialPosition;
    /// Empty while the slot is free.
    std::string idTool;
    std::string idMaterial;
    Engine::Ref<MedicineIngredient> ingredientTool;
    Engine::Ref<MedicineIngredient> ingredientMaterial;
    Engine::Ref<Engine::SceneObject> incorrectObject;
    Engine::Ref<Engine::ParticleSystem> correctParticle;

protected:
    void OnFrame() override;
};

}
