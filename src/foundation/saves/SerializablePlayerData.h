#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Event.h"
#include "foundation/saves/PlayerDataRecords.h"

namespace Brindlecove {

/// The whole saved game. The running game has one, owned by `DataManager`, which every subsystem changes in place.
/// Its fields, in this order, are the keys of a save slot's JSON.
struct SerializablePlayerData {
    void Describe(Engine::Fields& fields);

    void AddCurrency(int amount);
    /// The balance may go below zero: callers test it first.
    void SubtractCurrency(int amount);
    /// Only refreshes the displays.
    void UpdateCurrency() { onCurrencyChanged.Raise(); }

    int saveVersion = 0;
    bool isNewSave = true;
    std::string playerName;
    std::string playerVoice;
    int currency = 0;
    GlobaCharacterPositionInfo startingRegion;
    std::vector<std::string> characterParty;
    std::vector<std::string> openedChests;
    /// What the opened chests threw out and still lies on the ground. A save from before this list reads it as empty.
    std::vector<ChestDropInfo> chestDropsOnGround;
    /// The pushed props that rest on pressure plates. A save from before this list reads it as empty.
    std::vector<PropOnPlateInfo> propsOnPlates;
    std::vector<std::string> selectedCharacterMaps;
    std::vector<std::string> unlockedCharacterMaps;
    std::vector<std::string> claimedRewards;
    std::vector<ItemInfo> ownedDeployableItems;
    std::vector<ItemInfo> ownedCollectableItems;
    std::vector<ItemInfo> ownedCollectableCards;
    std::vector<DeployedItemInfo> deployedItems;
    std::vector<std::string> questsCompleted;
    std::vector<std::string> questsAvailable;
    std::string currentQuest;
    std::vector<int> currentQuestNodes;
    std::vector<std::string> worldPermanentStates;
    std::vector<GlobaCharacterPositionInfo> permanentCharacterPositions;
    std::vector<GlobaCharacterPositionInfo> temporaryGlobalCharacterPositions;
    std::vector<CharacterMapInfo> permanentCharacterMaps;
    std::vector<CharacterStateInfo> permanentCharacterStates;
    std::vector<std::string> skillsUnlocked;
    std::vector<std::string> skillsActive;
    std::vector<std::string> ownedStatUpgrades;
    std::vector<std::string> statUpgrades;
    std::vector<std::string> levelsUnlocked;
    std::vector<std::string> ownedGameProducts;
    /// The skill on the skill button, by asset name; empty in saves from before it was kept.
    std::string selectedSkill;

    /// Never saved, and never copied.
    Engine::Event<> onCurrencyChanged;

private:
    void ChangeCurrency(std::int64_t change);
};

/// The authored state in which a new game starts.
class PlayerDataPreset : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    SerializablePlayerData GetData() const { return data; }

    SerializablePlayerData data;
};

}
