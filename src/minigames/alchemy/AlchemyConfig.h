#pragma once

#include "engine/content/Asset.h"
#include "minigames/framework/MinigameConfig.h"

namespace Brindlecove::Engine {
class Sprite;
}

namespace Brindlecove {

/// Something that can be brewed.
class AlchemyRecipeDef : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    std::string recipeName;
    /// What the cauldron holds from half-way on.
    Engine::Ref<Engine::Sprite> liquidColorSprite;
    std::vector<std::string> ingredients;
};

/// What one visit to the alchemy minigame brews, and how fast.
class AlchemyConfig : public MinigameConfig {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// By the asset's name.
    Engine::Ref<AlchemyRecipeDef> GetRecipe(std::string_view name) const;
    /// By its `recipeName`.
    Engine::Ref<AlchemyRecipeDef> RecipeCalled(std::string_view recipeName) const;

    /// In canvas units a second, over a low, a normal and a high fire.
    std::vector<float> ingredientActionBarSpeed{0, 0, 0};
    std::string currentRecipeName;
    std::vector<Engine::Ref<AlchemyRecipeDef>> recipes;
};

/// The pace of the minigame as a data asset. The minigame itself reads an `AlchemyConfig`.
class AlchemyConfigDef : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<float> ingredientActionBarSpeed{0, 0, 0};
    bool isSandbox = false;
};

}
