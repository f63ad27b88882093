/*
 * Checks that the medicine content can be played to its end. A recipe is held against the items
 * placed in the minigame scenes, and a visit's list against the way the manager plays it: the
 * quest recipes in order or, without any, three random ones.
 */
#include "minigames/medicine/MedicineConfig.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/render/Sprite.h"
#include "minigames/framework/AuthoredScenes.h"
#include "minigames/medicine/MedicineIngredient.h"

namespace Brindlecove {

using namespace Engine;

void MedicineRecipeDef::Describe(Fields& fields) {
    fields("recipeName", recipeName);
    fields("toolName", toolName);
    fields("materialName", materialName);
    fields("toolRelif", toolRelif);
    fields("materialRelief", materialRelief);
    fields("toolSprite", toolSprite);
    fields("materialSprite", materialSprite);
}

// Type and id must match on the same item, so a material whose id equals toolName does not count
// as the tool.
void MedicineRecipeDef::Validate(Validator& validator) const {
    const std::vector<Ref<MedicineIngredient>> items = AuthoredInMinigameScenes<MedicineIngredient>();
    const auto requireItem = [&](MedicineTypeIngredient type, const std::string& id) {
        const auto fits = [&](const Ref<MedicineIngredient>& item) { return item->type == type && item->id == id; };
        validator.Require(std::ranges::any_of(items, fits),
                          "the shelves hold no " + std::string(EnumName(type)) + " \"" + id + "\"");
    };
    requireItem(MedicineTypeIngredient::tool, toolName);
    requireItem(MedicineTypeIngredient::material, materialName);
    validator.Require(toolRelif && materialRelief, "the page needs both outlines");
}

void MedicineConfig::Describe(Fields& fields) {
    fields("questRecipes", questRecipes);
    fields("allRecipes", allRecipes);
    MinigameConfig::Describe(fields);
}

void MedicineConfig::Validate(Validator& validator) const {
    const bool isRandom = questRecipes.empty();
    if (isRandom && Count(allRecipes) < randomRounds)
        return validator.Fail("without questRecipes, allRecipes needs three recipes");
    // Four recipes in allRecipes with no quest would end at "Rounds 3/4", and two quest recipes
    // need exactly two here.
    validator.Require(Count(allRecipes) == (isRandom ? randomRounds : Count(questRecipes)),
                      "the counter is right only when allRecipes lists as many recipes as are played");
    // Only materials must differ, since a tool returns to the shelf after its mix. In a random
    // visit no recipe is drawn twice, so distinct materials in allRecipes are enough.
    std::vector<std::string> materials;
    for (const Ref<MedicineRecipeDef>& recipe : isRandom ? allRecipes : questRecipes) {
        if (!recipe)
            validator.Fail("a recipe is missing");
        else if (!AddUnique(materials, recipe->materialName))
            validator.Fail("two recipes need \"" + recipe->materialName + "\", which the first uses up");
    }
}

}
