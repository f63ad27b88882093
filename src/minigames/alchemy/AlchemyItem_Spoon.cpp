/*
 * Lets the player stir once for each highlight. The bar switches the highlight and the hopping on
 * and off; a tap in between sets used, which the bar reads and clears when it leaves the zone, and
 * may add a round to the star.
 */
#include "minigames/alchemy/AlchemyItem_Spoon.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"
#include "minigames/alchemy/AlchemyHelpSystem.h"
#include "minigames/alchemy/AlchemyManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr const char* hopId = "spoonScale";
constexpr std::string_view stirSound = "sfx_cauldron_mix";

}

void AlchemyItem_Spoon::Describe(Fields& fields) {
    fields.Operation("UseSpoon", this, &AlchemyItem_Spoon::UseSpoon);
}

void AlchemyItem_Spoon::Validate(Validator& validator) const {
    validator.Require(static_cast<bool>(GetComponent<Animator>()), "the spoon needs an Animator");
}

void AlchemyItem_Spoon::UseSpoon() {
    constexpr float reach = 140;
    constexpr float stroke = 0.5f;
    if (!std::exchange(isReady, false))
        return;
    used = true;
    // The hop has to end first, because it moves the same object. This also puts the spoon back at
    // its start, from which the stroke goes 140 units towards lower x and returns, taking 1 second
    // in all.
    StopEffect();
    AlchemyManager::PlaySound(stirSound);
    Tweens::LocalMoveX(Owner(), startPosition.x - reach, stroke).SetLoops(2, LoopType::Yoyo);

    AlchemyManager& manager = *AlchemyManager::Instance();
    // With three ingredients totalMixActions is 5, so a sixth stir still answers its card but no
    // longer fills the star.
    if (totalUsedSpoon < manager.totalMixActions) {
        manager.CompleteRound();
        ++totalUsedSpoon;
    }
    if (manager.currentIngredientName == AlchemyHelpSystem::spoonHint) {
        MinigameHelpManager::Instance()->ReleaseAction(AlchemyHelpSystem::spoonHint);
        manager.ResetTimeWhitoutInteractionWithIngredientBar();
    }
}

void AlchemyItem_Spoon::SetHighlight(bool highlighted) {
    GetComponent<Animator>()->SetBool("highlight", highlighted);
    isReady = highlighted;
}

void AlchemyItem_Spoon::UseEffect() {
    constexpr float height = 10;
    constexpr float duration = 0.35f;
    AlchemyManager::PlaySound(stirSound);
    Tweens::LocalJump(Owner(), startPosition, height, 1, duration)
        .SetLoops(Tween::endless, LoopType::Yoyo)
        .SetId(hopId);
}

void AlchemyItem_Spoon::StopEffect() {
    Tweens::Pause(hopId);
    Owner().SetLocalPosition(startPosition);
}

}
