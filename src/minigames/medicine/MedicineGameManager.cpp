/*
 * Keeps the state of a visit: the recipe in play, the count of right mixes and the lists copied
 * from the configuration. The tool's mix calls NextRecipe when it is done, which either chooses a
 * recipe and has the page turn to it, or hands over to the container. The container then starts
 * the closing routine here.
 */
#include "minigames/medicine/MedicineGameManager.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/ui/Text.h"
#include "minigames/framework/Draws.h"
#include "minigames/framework/MinigameEndingController.h"
#include "minigames/medicine/MedicineAudio.h"
#include "minigames/medicine/MedicineFinalContainer.h"
#include "minigames/medicine/MedicinePageRecipe.h"

namespace Brindlecove {

using namespace Engine;

void MedicineGameManager::Describe(Fields& fields) {
    MinigameDirector::Describe(fields);
    fields("pageRecipe", pageRecipe);
    fields("finalConteiner", finalConteiner);
    fields("minigameEnding", minigameEnding);
    fields("progressionText", progressionText);
}

void MedicineGameManager::Validate(Validator& validator) const {
    validator.Require(overrideConfig && pageRecipe && finalConteiner && minigameEnding && progressionText && timelabBtn,
                      "medicine needs its configuration, page, container, ending, counter and hub button");
}

// The order matters: the lists come from the chosen configuration, and ChooseRecipe reads
// hasRecipeConfig. The page needs currentRecipe in its OnBegin, so it is chosen already here.
void MedicineGameManager::OnCreated() {
    MinigameDirector::OnCreated();
    ChooseConfig();
    ShowHubButtonInSandbox();
    allRecipes = config->allRecipes;
    questRecipes = config->questRecipes;
    hasRecipeConfig = !questRecipes.empty();
    ChooseRecipe();
}

void MedicineGameManager::OnBegin() {
    constexpr float musicVolume = 0.5f;
    TakeControls(MinigameControls::Cursor);
    PlayMusic(MedicineAudio::Instance()->music, musicVolume);
}

void MedicineGameManager::OnFrame() {
    progressionText->SetText(fmt::format("Rounds {0}/{1}", totalRecipesCorrects, allRecipes.size()));
}

void MedicineGameManager::NextRecipe() {
    ++totalRecipesCorrects;
    if (hasRecipeConfig)
        ++currentIndexRecipe;
    // This test comes before ChooseRecipe, which would otherwise read past the list: with three
    // quest recipes the third mix makes both the count and the index 3.
    if (totalRecipesCorrects >= (hasRecipeConfig ? Count(questRecipes) : MedicineConfig::randomRounds))
        return finalConteiner->EndGame();
    // Chosen before the page leaves, because the page reads currentRecipe again once it is away.
    ChooseRecipe();
    pageRecipe->ExitPage();
}

Routine MedicineGameManager::EndGame() {
    constexpr float delay = 1.5f;
    co_await Seconds(delay);
    minigameEnding->Endgame("great");
}

void MedicineGameManager::ChooseRecipe() {
    if (hasRecipeConfig)
        currentRecipe = questRecipes[currentIndexRecipe];
    else if (!allRecipes.empty())
        currentRecipe = allRecipes[NextIndexRecipe()];
}

// Ends only while an unused index is left, which the three recipes that the configuration must
// have ensure for three rounds. With 0 and 2 used, it draws until 1 comes.
int MedicineGameManager::NextIndexRecipe() {
    const int index = DrawUntil([this] { return Random::Range(0, Count(allRecipes)); },
                                [this](int drawn) { return !Contains(usedRecipesIndex, drawn); });
    usedRecipesIndex.push_back(index);
    return index;
}

}
