#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Animator;
}

namespace Brindlecove {

class MinigameHelpAction;

/// A bottle on the shelf. Tapped while its bar is in the pointer zone, it pops its stopper, flies over the cauldron and
/// empties itself. The stopper is its first child; its animator has a trigger for the look of each ingredient.
class AlchemyIngredientPotion : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void InitializePotions(int potionIndex, std::string ingredient);
    void HighlightPotion();
    void ClosedPotion();
    /// The handler of its button.
    void UsingPotion();
    /// The flight to the cauldron and back.
    void UseEffect();
    /// Shows it emptied.
    void UsedPotion();
    void PlayParticle();

    std::string nameIngredient;
    bool canUse = false;
    /// Stays set for the rest of the game.
    bool used = false;
    int index = 0;
    /// Where it pours from, and the height at which it flies there.
    Engine::Ref<Engine::SceneObject> useFinalPosition;
    Engine::Ref<Engine::SceneObject> useMiddleYPosition;
    Engine::Ref<MinigameHelpAction> helpAction;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    /// The values of the animator's integer "progression".
    enum class Progression { Closed, Highlighted, Pouring, Emptied };

    void Show(Progression progression);
    void StopBeingUsable();
    void PopStopper();

    Engine::Ref<Engine::SceneObject> stopper;
    /// In its parent's space.
    Engine::Vec2 startPosition{0};
};

}
