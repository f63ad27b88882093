/*
 * Plays the alchemy minigame with at most one tap per move, choosing the target anew each time
 * from the state of the manager's objects.
 */
#include "minigames/alchemy/AlchemyIngredientPotion.h"
#include "minigames/alchemy/AlchemyItem_Spoon.h"
#include "minigames/alchemy/AlchemyManager.h"
#include "minigames/alchemy/AlchemyTemperaturePointer.h"
#include "support/ScreenPoints.h"
#include "support/players/minigames/MinigamePlayer.h"

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// Taps whatever lights up, and in between pumps the bellows when the fire has gone cold.
class AlchemyPlayer : public MinigamePlayer {
public:
    using MinigamePlayer::MinigamePlayer;

    void MakeMove() override {
        if (const Ref<SceneObject> item = NextToTap())
            cursor.Click(ScreenPointOf(*item));
    }

private:
    static Ref<SceneObject> NextToTap() {
        // The order sets the priority: a ready spoon goes before any potion, the first usable
        // potion in the list before the bellows, and the bellows are pumped only while the pointer
        // is on cold. With none of these it gives null, and the move does nothing.
        const AlchemyManager& manager = *AlchemyManager::Instance();
        if (manager.spoonObj->GetComponent<AlchemyItem_Spoon>()->IsReady())
            return manager.spoonObj;
        for (const Ref<SceneObject>& potion : manager.ingredientsObjects) {
            if (potion->GetComponent<AlchemyIngredientPotion>()->canUse)
                return potion;
        }
        return manager.temperaturePointer->onColdTemp ? manager.temperaturePointer->bellowObject : nullptr;
    }
};

}

std::unique_ptr<MinigamePlayer> PlayAlchemy(const Seat& seat) {
    return std::make_unique<AlchemyPlayer>(seat);
}

}
