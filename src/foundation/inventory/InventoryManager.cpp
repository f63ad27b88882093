/*
 * Fills the player's containers from the player data and copies them back on request. Initialize
 * makes the slots, loads three containers through Fill, builds the lookup by kind and then reports
 * ready. The save methods go the other way, through StacksOf.
 */
#include "foundation/inventory/InventoryManager.h"

#include "engine/Engine.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/definitions/Lookups.h"

namespace Brindlecove {

using namespace Engine;

namespace {

// Finds each definition by its saved name. Amounts are added afresh, not put back into their old
// slots: saved stacks of 3 and 4 of one item with a limit of 10 come back as one stack of 7.
template <class Def>
void Fill(ItemContainer& container, const std::vector<ItemInfo>& stacks, const std::vector<Ref<Def>>& defs) {
    for (const ItemInfo& stack : stacks) {
        if (const Ref<Def> item = FindByName(defs, stack.itemDefName))
            container.AddItemAmount(item, stack.stackSize);
        else
            Log::Warning("the saved item \"{}\" does not exist and is skipped", stack.itemDefName);
    }
}

// Slots that keep an item at stack 0 are left out too, and gaps between stacks are not recorded.
std::vector<ItemInfo> StacksOf(const ItemContainer& container) {
    std::vector<ItemInfo> stacks;
    for (const ItemSlot& slot : container.slots) {
        if (!ItemContainer::IsSlotEmpty(slot))
            stacks.push_back({slot.itemDef->Name(), slot.stackSize});
    }
    return stacks;
}

}

void InventoryManager::Describe(Fields& fields) {
    fields("resourcesInventory", resourcesInventory);
    fields("collectablesInventory", collectablesInventory);
    fields("deployablesInventory", deployablesInventory);
    fields("cardsInventory", cardsInventory);
    fields("itemIconPrefab", itemIconPrefab);
}

Routine InventoryManager::Initialize() {
    // The slots have to come first: AddItemAmount only uses slots that exist, so filling earlier
    // would add nothing.
    collectablesInventory->CreateSlots();
    resourcesInventory->CreateSlots();
    deployablesInventory->CreateSlots();
    cardsInventory->CreateSlots();

    const DataManager& data = *DataManager::Instance();
    _fantasyStep = "Loading items";
    Fill(*deployablesInventory, data.playerData.ownedDeployableItems, data.deployableItems);
    _fantasyStep = "Loading collectables";
    Fill(*collectablesInventory, data.playerData.ownedCollectableItems, data.collectableItems);
    _fantasyStep = "Loading Cards";
    Fill(*cardsInventory, data.playerData.ownedCollectableCards, data.collectableCards);

    ItemContainers = {{Inventories::Resources, resourcesInventory},
                      {Inventories::Collectables, collectablesInventory},
                      {Inventories::Deployables, deployablesInventory},
                      {Inventories::Cards, cardsInventory}};
    // Comes last, so that whoever waits for IsInitialized finds the containers filled.
    co_await BecomeReady();
}

// Replaces the whole list, so an item that has been used up since the last call drops out of it.
void InventoryManager::SaveDeployablesToData() const {
    DataManager::Instance()->playerData.ownedDeployableItems = StacksOf(*deployablesInventory);
}

void InventoryManager::SaveCollectablesToData() const {
    DataManager::Instance()->playerData.ownedCollectableItems = StacksOf(*collectablesInventory);
}

void InventoryManager::SaveCardsToData() const {
    DataManager::Instance()->playerData.ownedCollectableCards = StacksOf(*cardsInventory);
}

}
