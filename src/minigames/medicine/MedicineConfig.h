#pragma once

#include "engine/content/Asset.h"
#include "minigames/framework/MinigameConfig.h"

namespace Brindlecove::Engine {
class Sprite;
}

namespace Brindlecove {

/// A tool and a material that belong together, named by the ids of the items on the shelves.
class MedicineRecipeDef : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    std::string recipeName;
    std::string toolName;
    std::string materialName;
    /// The outlines that the page shows.
    Engine::Ref<Engine::Sprite> toolRelif;
    Engine::Ref<Engine::Sprite> materialRelief;
    Engine::Ref<Engine::Sprite> toolSprite;
    Engine::Ref<Engine::Sprite> materialSprite;
};

/// The recipes of one visit to the medicine minigame.
class MedicineConfig : public MinigameConfig {
public:
    /// How many recipes are played when they are drawn at random.
    static constexpr int randomRounds = 3;

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Played in order.
    std::vector<Engine::Ref<MedicineRecipeDef>> questRecipes;
    /// Drawn from when there are no quest recipes. Either way, the counter's total is the size of this list.
    std::vector<Engine::Ref<MedicineRecipeDef>> allRecipes;
};

}
