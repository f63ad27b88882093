#pragma once

#include "minigames/framework/MinigameDirector.h"
#include "minigames/medicine/MedicineConfig.h"

namespace Brindlecove::Engine {
class Text;
}

namespace Brindlecove {

class MedicineFinalContainer;
class MedicinePageRecipe;
class MinigameEndingController;

/// Runs the medicine minigame, in which the player drags the tool and the material that a page shows onto the table.
/// It chooses the recipes, counts the right mixes and holds the lock that all animations share.
class MedicineGameManager : public MinigameDirector<MedicineGameManager, MedicineConfig> {
public:
    static bool IsLocked() { return Instance()->isAnimating; }
    static void Lock() { Instance()->isAnimating = true; }
    static void Unlock() { Instance()->isAnimating = false; }

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Counts a right mix and turns the page, or sends the finished medicine off.
    void NextRecipe();
    Engine::Routine EndGame();

    int currentIndexRecipe = 0;
    std::vector<Engine::Ref<MedicineRecipeDef>> questRecipes;
    std::vector<Engine::Ref<MedicineRecipeDef>> allRecipes;
    Engine::Ref<MedicineRecipeDef> currentRecipe;
    Engine::Ref<MedicinePageRecipe> pageRecipe;
    Engine::Ref<MedicineFinalContainer> finalConteiner;
    /// While set, drags, drops and the table's check are ignored. Whichever animation ends clears it.
    bool isAnimating = false;
    /// Whether the recipes come in the quest's order, as against at random.
    bool hasRecipeConfig = false;
    Engine::Ref<MinigameEndingController> minigameEnding;
    int totalRecipesCorrects = 0;
    std::vector<int> usedRecipesIndex;
    Engine::Ref<Engine::Text> progressionText;

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnFrame() override;

private:
    void ChooseRecipe();
    /// Draws a recipe that has not come yet.
    int NextIndexRecipe();
};

}
