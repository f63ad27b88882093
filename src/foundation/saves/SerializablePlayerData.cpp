/*
 * Lists the saved fields by key and keeps the currency balance in range. Both public currency
 * methods pass a signed change to `ChangeCurrency`, which sets the balance and tells the
 * listeners. Code that writes `currency` directly skips both the limits and the event, and can
 * call `UpdateCurrency` for the event alone.
 */
#include "foundation/saves/SerializablePlayerData.h"

#include "engine/Engine.h"

#include <limits>

namespace Brindlecove {

using namespace Engine;

// A new member is saved only once it is listed here. The keys are part of existing saves, so
// renaming one cuts off the value stored under the old name.
void SerializablePlayerData::Describe(Fields& fields) {
    fields("saveVersion", saveVersion);
    fields("isNewSave", isNewSave);
    fields("playerName", playerName);
    fields("playerVoice", playerVoice);
    fields("currency", currency);
    fields("startingRegion", startingRegion);
    fields("characterParty", characterParty);
    fields("openedChests", openedChests);
    fields("chestDropsOnGround", chestDropsOnGround);
    fields("propsOnPlates", propsOnPlates);
    fields("selectedCharacterMaps", selectedCharacterMaps);
    fields("unlockedCharacterMaps", unlockedCharacterMaps);
    fields("claimedRewards", claimedRewards);
    fields("ownedDeployableItems", ownedDeployableItems);
    fields("ownedCollectableItems", ownedCollectableItems);
    fields("ownedCollectableCards", ownedCollectableCards);
    fields("deployedItems", deployedItems);
    fields("questsCompleted", questsCompleted);
    fields("questsAvailable", questsAvailable);
    fields("currentQuest", currentQuest);
    fields("currentQuestNodes", currentQuestNodes);
    fields("worldPermanentStates", worldPermanentStates);
    fields("permanentCharacterPositions", permanentCharacterPositions);
    fields("temporaryGlobalCharacterPositions", temporaryGlobalCharacterPositions);
    fields("permanentCharacterMaps", permanentCharacterMaps);
    fields("permanentCharacterStates", permanentCharacterStates);
    fields("skillsUnlocked", skillsUnlocked);
    fields("skillsActive", skillsActive);
    fields("ownedStatUpgrades", ownedStatUpgrades);
    fields("statUpgrades", statUpgrades);
    fields("levelsUnlocked", levelsUnlocked);
    fields("ownedGameProducts", ownedGameProducts);
    fields("selectedSkill", selectedSkill);
}

void SerializablePlayerData::AddCurrency(int amount) {
    ChangeCurrency(amount);
}

void SerializablePlayerData::SubtractCurrency(int amount) {
    // Widened before the sign is turned, because the lowest `int` has no positive counterpart in
    // `int`.
    ChangeCurrency(-std::int64_t{amount});
}

void SerializablePlayerData::ChangeCurrency(std::int64_t change) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits and then held within `int`: 2147483000 plus 1000 gives 2147483647
    // instead of overflowing.
    currency = static_cast<int>(std::clamp<std::int64_t>(currency + change, Limits::min(), Limits::max()));
    // Raised after the balance is set, so listeners read the new value, and raised even when the
    // balance did not change.
    onCurrencyChanged.Raise();
}

void PlayerDataPreset::Describe(Fields& fields) {
    fields("data", data);
}

}
