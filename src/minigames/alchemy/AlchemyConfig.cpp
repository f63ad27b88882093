/*
 * Describes and checks the recipes and settings of the alchemy minigame. A config names its
 * current recipe by text, which Validate resolves through RecipeCalled and compares with the
 * potions in the authored scenes.
 */
#include "minigames/alchemy/AlchemyConfig.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/render/Sprite.h"
#include "minigames/alchemy/AlchemyManager.h"
#include "minigames/framework/AuthoredScenes.h"

namespace Brindlecove {

using namespace Engine;

void AlchemyRecipeDef::Describe(Fields& fields) {
    fields("recipeName", recipeName);
    fields("liquidColorSprite", liquidColorSprite);
    fields("ingredients", ingredients);
}

void AlchemyRecipeDef::Validate(Validator& validator) const {
    validator.Require(static_cast<bool>(liquidColorSprite), "liquidColorSprite is missing");
    validator.Require(!ingredients.empty(), "the recipe has no ingredients");
    // A name leads to one potion, so the second of two equal ones could never be poured.
    for (const std::string& ingredient : ingredients) {
        // With the ingredients A, B, A the count for A is 2, so the check fails at both places.
        // The mix bar's name is reserved as well.
        validator.Require(std::ranges::count(ingredients, ingredient) == 1 && ingredient != AlchemyManager::mixBarName,
                          "the ingredient \"" + ingredient + "\" needs a name of its own");
    }
}

void AlchemyConfig::Describe(Fields& fields) {
    MinigameConfig::Describe(fields);
    fields("ingredientActionBarSpeed", ingredientActionBarSpeed);
    fields("currentRecipeName", currentRecipeName);
    fields("recipes", recipes);
}

void AlchemyConfig::Validate(Validator& validator) const {
    constexpr int temperatureZones = 3;
    // The size is compared first because the minimum of an empty list is undefined; the && keeps
    // it from being evaluated.
    validator.Require(Count(ingredientActionBarSpeed) == temperatureZones &&
                          std::ranges::min(ingredientActionBarSpeed) > 0,
                      "ingredientActionBarSpeed needs three speeds above 0");
    const Ref<AlchemyRecipeDef> recipe = RecipeCalled(currentRecipeName);
    // Stops here because the checks below dereference the recipe.
    if (!recipe)
        return validator.Fail("no recipe is called \"" + currentRecipeName + "\"");
    for (const Ref<AlchemyManager>& manager : AuthoredInMinigameScenes<AlchemyManager>()) {
        // Each scene must have enough potions: a recipe of 5 fails against a scene with 4, while
        // spare potions are allowed.
        validator.Require(recipe->ingredients.size() <= manager->ingredientsObjects.size(),
                          "the recipe has more ingredients than the scene has potions");
    }
}

Ref<AlchemyRecipeDef> AlchemyConfig::GetRecipe(std::string_view name) const {
    // Empty slots in the list are skipped, and no match gives an empty reference.
    return FirstWhere(recipes, [name](const auto& recipe) { return recipe && recipe->Name() == name; });
}

Ref<AlchemyRecipeDef> AlchemyConfig::RecipeCalled(std::string_view recipeName) const {
    // Compares the recipeName field, not the asset's name as GetRecipe does. If two recipes share
    // it, the first in the list wins.
    return FirstWhere(recipes, [recipeName](const auto& recipe) { return recipe && recipe->recipeName == recipeName; });
}

void AlchemyConfigDef::Describe(Fields& fields) {
    fields("ingredientActionBarSpeed", ingredientActionBarSpeed);
    fields("isSandbox", isSandbox);
}

}
