/*
 * Gathers the state of the running game into `playerData` and writes it out. Each manager is asked
 * only if it exists, so a save also works in a scene without some of them, and the parts they
 * would have supplied keep their earlier values. The gathering has to come before `SaveData`,
 * which is given `playerData` as it stands.
 */
#include "foundation/data/DataManager.h"

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/inventory/InventoryManager.h"
#include "foundation/saves/SaveLoadService.h"
#include "quests/QuestEventNode.h"
#include "quests/QuestGraph.h"
#include "quests/QuestManager.h"

namespace Brindlecove {

using namespace Engine;

bool DataManager::SavePlayerData() {
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->SaveVolume();
    if (const Ref<InventoryManager> inventory = InventoryManager::Instance()) {
        inventory->SaveCollectablesToData();
        inventory->SaveCardsToData();
        inventory->SaveDeployablesToData();
    }
    if (QuestManager::Instance())
        StoreQuestProgress();
    if (const Ref<EntityManager> entities = EntityManager::Instance(); entities && entities->playerCharacter) {
        // Without a placement, the region from the last load or save is kept.
        if (const auto placement = entities->GetGlobalCharacterPositionInfo(entities->playerCharacter->characterDef))
            playerData.startingRegion = *placement;
    }

    if (!_saveLoadService->SaveData(playerData))
        return false;
    GameSavedEvent.Raise();
    return true;
}

void DataManager::StoreQuestProgress() {
    const Ref<QuestGraph> quest = QuestManager::Instance()->currentQuest;
    playerData.currentQuest = quest ? quest->Name() : "";
    // Cleared first, or the nodes of earlier saves would pile up. With no current quest the list
    // stays empty.
    playerData.currentQuestNodes.clear();
    for (const Ref<QuestEventNode>& node : QuestManager::Instance()->activeQuestNodes) {
        // A node is stored as its index in the quest's own list, which means nothing for another
        // graph, so the nodes of other quests are left out. Changing the order of a graph's nodes
        // changes what a saved index points to.
        if (quest && node->Graph() == quest)
            playerData.currentQuestNodes.push_back(IndexOf(quest->Nodes(), node));
    }
}

}
