/*
 * Plays the medicine minigame with one drag per move. The table's hasTool decides which of the
 * recipe's two names is wanted, so the same code serves both halves of a mix and the player keeps
 * no state of its own.
 */
#include "engine/Engine.h"
#include "minigames/medicine/MedicineGameManager.h"
#include "minigames/medicine/MedicineIngredient.h"
#include "minigames/medicine/MedicineTableMix.h"
#include "support/ScreenPoints.h"
#include "support/players/minigames/MinigamePlayer.h"

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// Drags the recipe's tool to the table, and then its material.
class MedicinePlayer : public MinigamePlayer {
public:
    using MinigamePlayer::MinigamePlayer;

    void MakeMove() override {
        if (MedicineGameManager::IsLocked())
            return;
        // The lock opens for a moment between a mix and the next page.
        seat.game.Run(0.4f);
        // The lock is read again because the game has moved on by 0.4 seconds; only then is the
        // current recipe read, so a page that turned meanwhile is not played from the old one.
        if (MedicineGameManager::IsLocked())
            return;
        const MedicineRecipeDef& recipe = *MedicineGameManager::Instance()->currentRecipe;
        const MedicineTableMix& table = *FindComponent<MedicineTableMix>();
        const std::string& wanted = table.hasTool ? recipe.materialName : recipe.toolName;
        const Ref<MedicineIngredient> item =
            FirstWhere(FindComponents<MedicineIngredient>(), [&](const auto& each) { return each->id == wanted; });
        cursor.Drag(ScreenPointOf(item->Owner()), ScreenPointOf(table.Owner()));
    }
};

}

std::unique_ptr<MinigamePlayer> PlayMedicine(const Seat& seat) {
    return std::make_unique<MedicinePlayer>(seat);
}

}
