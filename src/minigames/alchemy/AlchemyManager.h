#pragma once

#include "minigames/alchemy/AlchemyConfig.h"
#include "minigames/framework/MinigameDirector.h"

namespace Brindlecove::Engine {
class Image;
class ParticleSystem;
}

namespace Brindlecove {

class AlchemyIngredientPotion;
class AlchemyTemperaturePointer;
class MinigameEndingController;

/// Runs the alchemy minigame. It sends bars along the track, a stir and an ingredient by turns, brings a missed
/// ingredient back, and ends the game once the player's taps have filled the star. Errors only change the result.
class AlchemyManager : public MinigameDirector<AlchemyManager, AlchemyConfig> {
public:
    static constexpr std::string_view mixBarName = "Mix";

    /// Plays one of the minigame's effects, which share a volume.
    static void PlaySound(std::string_view clipName);

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Begins play without waiting any longer.
    void StartGame();
    void SetGameRecipe(std::string_view name);
    void ComposePotionsIngredients();
    Engine::Ref<Engine::SceneObject> GetObjectIngredientPotion(std::string_view name) const;
    void ResetTimeWhitoutInteractionWithIngredientBar() { timeWithoutInteractionInBarAction = 0; }
    void AddTimeWhitoutInteractionWithBar();

    /// The taps that fill the star, and those made so far.
    float TotalRounds() const { return totalRounds; }
    float TotalRoundsCompleted() const { return totalRoundsCompleted; }
    void CompleteRound() { ++totalRoundsCompleted; }

    Engine::Ref<AlchemyRecipeDef> currentRecipe;
    Engine::Ref<MinigameEndingController> minigameEnd;
    /// The bars on the track, oldest first.
    std::vector<Engine::Ref<Engine::SceneObject>> spawnedIngredientsActions;
    bool hasStarted = false;
    /// Cleared while the fire is too low.
    bool canSpawnActionBar = false;
    /// How many stirs count towards the star.
    int totalMixActions = 0;
    float actionBarSpeed = 5;
    Engine::Ref<Engine::Image> starProgress;
    Engine::Ref<Engine::SceneObject> spoonObj;
    Engine::Ref<Engine::ParticleSystem> caudronParticle;
    Engine::Ref<AlchemyTemperaturePointer> temperaturePointer;
    Engine::Ref<Engine::SceneObject> startTrigger;
    Engine::Ref<Engine::Template> ingredientBarObject;
    std::vector<Engine::Ref<Engine::SceneObject>> ingredientsObjects;
    int totalErrors = 0;
    /// Seconds since the last bar that was answered; it runs only once the player has missed one.
    float timeWithoutInteractionInBarAction = 0;
    std::string finalResult = "good";
    /// The name of the latest bar.
    std::string currentIngredientName;
    /// The potion of the latest ingredient bar.
    Engine::Ref<AlchemyIngredientPotion> lastPotion;

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnFrame() override;

private:
    Engine::Routine StartAfterDelay();
    Engine::Routine SpawnBarAfterDelay();
    /// Moves on through the sequence, or back to an ingredient that was missed.
    std::string TakeNextBarName();
    void SpawnBar();
    void Finish();

    std::vector<std::string> shuffledIngredients;
    /// A stir at every even position, and the shuffled ingredients in between.
    std::vector<std::string> completeListPrepare;
    int sequencePosition = 0;
    float totalRounds = 0;
    float totalRoundsCompleted = 0;
    bool isBarTimerRunning = false;
};

}
