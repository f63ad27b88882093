/*
 * Runs the brew from choosing the recipe to the ending. On creation the recipe becomes a sequence
 * of card names and a number of rounds, and the bottles are set up to match. Once StartGame() has
 * set hasStarted, OnFrame() keeps one spawn wait going at a time, and a wait normally ends in a
 * new card. The cards, bottles and spoon report back through totalErrors, CompleteRound() and the
 * used flags; OnFrame() turns the rounds into the star's fill and calls Finish() when it is full.
 */
#include "minigames/alchemy/AlchemyManager.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManager.h"
#include "minigames/alchemy/AlchemyIngredientBar.h"
#include "minigames/alchemy/AlchemyIngredientPotion.h"
#include "minigames/alchemy/AlchemyItem_Spoon.h"
#include "minigames/alchemy/AlchemyTemperaturePointer.h"
#include "minigames/framework/Draws.h"
#include "minigames/framework/MinigameEndingController.h"

namespace Brindlecove {

using namespace Engine;

namespace {

std::vector<std::string> Shuffled(const std::vector<std::string>& names) {
    std::vector<std::string> shuffled;
    for (const int index : ShuffledOrder(Count(names)))
        shuffled.push_back(names[index]);
    return shuffled;
}

}

void AlchemyManager::PlaySound(std::string_view clipName) {
    constexpr float volume = 0.1f;
    AudioManager::Instance()->Play(clipName, volume);
}

void AlchemyManager::Describe(Fields& fields) {
    MinigameDirector::Describe(fields);
    fields("minigameEnd", minigameEnd);
    fields("actionBarSpeed", actionBarSpeed);
    fields("starProgress", starProgress);
    fields("spoonObj", spoonObj);
    fields("caudronParticle", caudronParticle);
    fields("temperaturePointer", temperaturePointer);
    fields("startTrigger", startTrigger);
    fields("ingredientBarObject", ingredientBarObject);
    fields("ingredientsObjects", ingredientsObjects);
    fields.Operation("StartGame", this, &AlchemyManager::StartGame);
}

void AlchemyManager::Validate(Validator& validator) const {
    validator.Require(overrideConfig && minigameEnd && timelabBtn && starProgress && caudronParticle && startTrigger,
                      "alchemy needs its configuration, ending, hub button, star, particles and start trigger");
    validator.Require(spoonObj && spoonObj->GetComponent<AlchemyItem_Spoon>(), "spoonObj is not a spoon");
    validator.Require(ingredientBarObject && ingredientBarObject->GetComponent<AlchemyIngredientBar>(),
                      "ingredientBarObject is not a bar");
    for (const Ref<SceneObject>& potion : ingredientsObjects) {
        validator.Require(potion && potion->GetComponent<AlchemyIngredientPotion>(),
                          "each of ingredientsObjects must be a potion");
    }
}

void AlchemyManager::OnCreated() {
    MinigameDirector::OnCreated();
    // The configuration has to be chosen first, since the recipe is looked up in it.
    ChooseConfig();
    SetGameRecipe(config->currentRecipeName);
    timelabBtn->SetActive(false);
}

void AlchemyManager::OnBegin() {
    constexpr float musicVolume = 0.35f;
    TakeControls(MinigameControls::Cursor);
    ShowHubButtonInSandbox();
    totalErrors = 0;
    PlayMusic("music-minigame02", musicVolume);
    StartRoutine(StartAfterDelay());
}

void AlchemyManager::OnFrame() {
    if (!hasStarted)
        return;
    if (totalErrors > 0)
        AddTimeWhitoutInteractionWithBar();
    if (canSpawnActionBar && !isBarTimerRunning)
        StartRoutine(SpawnBarAfterDelay());
    // totalRounds is not zero here: StartGame() needs a recipe, which has at least one ingredient
    // and so at least four rounds. With three ingredients there are eight, and two taps fill the
    // star to 0.25.
    starProgress->SetFillAmount(totalRoundsCompleted / totalRounds);
    if (starProgress->FillAmount() >= 1)
        Finish();
}

void AlchemyManager::SetGameRecipe(std::string_view name) {
    const Ref<AlchemyRecipeDef> recipe = config->RecipeCalled(name);
    // A refused recipe leaves currentRecipe as it was, and while that is null StartGame() does
    // nothing. Each ingredient needs its own bottle, so a recipe longer than the shelf is refused.
    if (!recipe || recipe->ingredients.empty() || recipe->ingredients.size() > ingredientsObjects.size()) {
        Log::Error("The recipe \"{}\" cannot be brewed", name);
        return;
    }
    currentRecipe = recipe;
    shuffledIngredients = Shuffled(recipe->ingredients);
    completeListPrepare = {std::string(mixBarName)};
    for (const std::string& ingredient : shuffledIngredients) {
        completeListPrepare.push_back(ingredient);
        completeListPrepare.emplace_back(mixBarName);
    }
    // One stir more than the sequence holds finishes the brew.
    totalMixActions = Count(shuffledIngredients) + 2;
    // Three ingredients give a sequence of seven names, four of them stirs. totalMixActions is
    // then 5, so the star needs 3 + 5 = 8 rounds. If no card is missed, the last stir answers an
    // extra card that TakeNextBarName() adds after the sequence.
    totalRounds = static_cast<float>(Count(shuffledIngredients) + totalMixActions);
    ComposePotionsIngredients();
}

void AlchemyManager::ComposePotionsIngredients() {
    for (int index = 0; index < Count(ingredientsObjects); ++index) {
        SceneObject& potion = *ingredientsObjects[index];
        const bool isNeeded = index < Count(currentRecipe->ingredients);
        // The bottles take the recipe's own order while the cards follow the shuffled one. Bottles
        // beyond the recipe's length are hidden.
        potion.SetActive(isNeeded);
        if (isNeeded)
            potion.GetComponent<AlchemyIngredientPotion>()->InitializePotions(index, currentRecipe->ingredients[index]);
    }
}

Ref<SceneObject> AlchemyManager::GetObjectIngredientPotion(std::string_view name) const {
    return FirstWhere(ingredientsObjects, [name](const Ref<SceneObject>& potion) {
        return potion->GetComponent<AlchemyIngredientPotion>()->nameIngredient == name;
    });
}

void AlchemyManager::AddTimeWhitoutInteractionWithBar() {
    timeWithoutInteractionInBarAction += Time::Delta();
}

void AlchemyManager::StartGame() {
    if (!currentRecipe)
        return;
    hasStarted = canSpawnActionBar = true;
    startTrigger->SetActive(false);
}

Routine AlchemyManager::StartAfterDelay() {
    constexpr float delay = 1.5f;
    co_await Seconds(delay);
    if (!hasStarted)
        StartGame();
}

Routine AlchemyManager::SpawnBarAfterDelay() {
    constexpr float shortest = 4;
    constexpr float longest = 6;
    isBarTimerRunning = true;
    co_await Seconds(Random::Range(shortest, longest));
    // The game can end during the wait, so hasStarted is checked again. canSpawnActionBar is not:
    // cold stops a new wait from starting, while one already running still sends its card.
    if (hasStarted)
        SpawnBar();
    isBarTimerRunning = false;
}

std::string AlchemyManager::TakeNextBarName() {
    const bool isThrough = sequencePosition >= Count(completeListPrepare);
    if (!isThrough && completeListPrepare[sequencePosition] == mixBarName) {
        spoonObj->GetComponent<AlchemyItem_Spoon>()->currentIndex = sequencePosition;
        return completeListPrepare[sequencePosition++];
    }
    // In the sequence Mix, A, Mix, B, Mix with A unused, position 3 goes back to 1: A is asked for
    // again, then the stir at 2, and B comes only once A is used. Past the end, at 5, an unused B
    // leads back to 3; otherwise stir cards follow until the star is full.
    if (lastPotion && !lastPotion->used)
        sequencePosition -= 2;
    else if (isThrough)
        return std::string(mixBarName);
    const std::string& ingredient = completeListPrepare[sequencePosition++];
    lastPotion = GetObjectIngredientPotion(ingredient)->GetComponent<AlchemyIngredientPotion>();
    return ingredient;
}

void AlchemyManager::SpawnBar() {
    currentIngredientName = TakeNextBarName();
    const Ref<SceneObject> bar = Instantiate(ingredientBarObject);
    bar->SetName("IngredientAction_" + currentIngredientName);
    spawnedIngredientsActions.push_back(bar);
    bar->GetComponent<AlchemyIngredientBar>()->ComposeIngredientActionBar(currentIngredientName);
}

void AlchemyManager::Finish() {
    constexpr int forgivenErrors = 3;
    // Clearing hasStarted stops OnFrame(), so the ending is not called again on the next frame.
    // Three errors still give "good", and a fourth gives "okay".
    hasStarted = canSpawnActionBar = false;
    finalResult = totalErrors > forgivenErrors ? "okay" : "good";
    minigameEnd->Endgame(finalResult);
}

}
