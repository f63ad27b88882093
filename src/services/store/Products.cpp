/*
 * Gives each special kind of product its own contents and its own rule for being offered. A
 * collection redeems itself and then its parts; an item pack and the removal of ads grant their
 * contents first and call GameProduct::Redeem last. Props go to the inventory if there is one, or
 * else into the player's data.
 */
#include "services/store/Products.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/CharacterMapDef.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/inventory/InventoryManager.h"
#include "services/ads/AdsManager.h"

namespace Brindlecove {

using namespace Engine;

void CollectionProduct::Describe(Fields& fields) {
    GameProduct::Describe(fields);
    fields("productsToUnlock", productsToUnlock);
}

void CollectionProduct::Validate(Validator& validator) const {
    GameProduct::Validate(validator);
    // IsAvailable and Redeem use the entries without a null test.
    validator.Require(!Contains(productsToUnlock, nullptr), "productsToUnlock has an empty entry");
    // Redeeming a collection that held itself would recurse without end.
    validator.Require(!Contains(productsToUnlock, this), "it holds itself");
}

bool CollectionProduct::IsAvailable() const {
    // With one of two parts owned, the ordinary rule still applies. With both owned, only a
    // collection that is itself owned stays available. An empty list counts as all owned.
    const bool allOwned = std::ranges::all_of(productsToUnlock, [](const auto& product) { return product->Owned(); });
    return allOwned ? Owned() : GameProduct::IsAvailable();
}

void CollectionProduct::Redeem() {
    GameProduct::Redeem();
    for (const Ref<GameProduct>& product : productsToUnlock) {
        if (product->IsAvailable())
            product->Redeem();
    }
}

void ItemPackProduct::Describe(Fields& fields) {
    GameProduct::Describe(fields);
    fields("unlockCharacterMaps", unlockCharacterMaps);
    fields("unlockDeployableItems", unlockDeployableItems);
}

void ItemPackProduct::Validate(Validator& validator) const {
    GameProduct::Validate(validator);
    validator.Require(!unlockCharacterMaps.empty() || !unlockDeployableItems.empty(), "it holds nothing");
    validator.Require(!Contains(unlockCharacterMaps, nullptr) && !Contains(unlockDeployableItems, nullptr),
                      "a list has an empty entry");
}

void ItemPackProduct::Redeem() {
    SerializablePlayerData& data = DataManager::Instance()->playerData;
    // Names are kept in lower case and only once: a look named "Pirate" is stored as "pirate", and
    // a second redeem adds nothing.
    for (const Ref<CharacterMapDef>& look : unlockCharacterMaps)
        AddUnique(data.unlockedCharacterMaps, ToLower(look->Name()));
    GiveItems(data);
    // Comes last because its event makes PurchaseManager save the player's data, which must hold
    // the looks and props by then.
    GameProduct::Redeem();
}

void ItemPackProduct::GiveItems(SerializablePlayerData& data) const {
    // Without an inventory the props go straight into the saved game, from which the inventory is filled.
    const Ref<InventoryManager> inventory = InventoryManager::Instance();
    for (const Ref<DeployableItemDef>& item : unlockDeployableItems) {
        // A prop that stands in the sandbox counts as the player's, even if none is left in stock.
        const bool isPlaced = std::ranges::count(data.deployedItems, item->Name(), &DeployedItemInfo::itemDefName) > 0;
        if (isPlaced || IsHeld(data, item))
            continue;
        if (inventory)
            inventory->deployablesInventory->AddItemAmount(item, 1);
        else
            data.ownedDeployableItems.push_back({item->Name(), 1});
    }
    // Once after the loop is enough, and needed, since the additions above went to the inventory
    // and not to data.
    if (inventory)
        inventory->SaveDeployablesToData();
}

// Looks in the same place that GiveItems would add to. In the saved list an entry with a stackSize
// of 0 does not count as held.
bool ItemPackProduct::IsHeld(const SerializablePlayerData& data, const Ref<DeployableItemDef>& item) {
    if (const Ref<InventoryManager> inventory = InventoryManager::Instance())
        return inventory->deployablesInventory->HasItemAmount(item, 1);
    return std::ranges::any_of(data.ownedDeployableItems, [&](const ItemInfo& held) {
        return held.itemDefName == item->Name() && held.stackSize > 0;
    });
}

bool RemoveAdsProduct::IsAvailable() const {
    // Without an ads manager no ads are shown.
    const Ref<AdsManager> ads = AdsManager::Instance();
    // An owner passes the first test even where the platform allows no ads. Anyone else needs both
    // an ads manager that allows them and a price other than 0.
    return ((ads && ads->PlatformAllowsAds) || Owned()) && GameProduct::IsAvailable();
}

void RemoveAdsProduct::Redeem() {
    Restore();
    GameProduct::Redeem();
}

void RemoveAdsProduct::Restore() {
    if (const Ref<AdsManager> ads = AdsManager::Instance())
        ads->AdsBlocked = true;
}

}
