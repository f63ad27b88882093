/*
 * Watches the manager's progress each frame and swaps the cauldron's sprite once.
 */
#include "minigames/alchemy/AlchemyCaudronLiquid.h"

#include "engine/content/Validator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "minigames/alchemy/AlchemyManager.h"

namespace Brindlecove {

using namespace Engine;

void AlchemyCaudronLiquid::Validate(Validator& validator) const {
    validator.Require(static_cast<bool>(GetComponent<Image>()), "the liquid needs an Image");
}

void AlchemyCaudronLiquid::OnFrame() {
    const AlchemyManager& manager = *AlchemyManager::Instance();
    // More than half is required: with 4 rounds the swap comes after the third, not the second.
    // From then on hasChanged ends each frame here.
    if (hasChanged || manager.TotalRoundsCompleted() <= manager.TotalRounds() / 2)
        return;
    hasChanged = true;
    GetComponent<Image>()->SetSprite(manager.currentRecipe->liquidColorSprite);
}

}
