/*
 * Sells the listed products for the player's coins. Initialize has to subscribe to the products
 * before anything is bought: BuyProductID only takes the coins and calls Redeem, while OnRedeem
 * records the ownership, announces it and saves. A purchase that is turned down leaves the coins
 * alone.
 */
#include "services/store/PurchaseManager.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "foundation/data/DataManager.h"
#include "foundation/saves/SaveLoadService.h"
#include "services/store/Products.h"

namespace Brindlecove {

using namespace Engine;

void PurchaseManager::Describe(Fields& fields) {
    fields("_products", _products);
    fields("_saveService", _saveService);
}

void PurchaseManager::Validate(Validator& validator) const {
    // Returns at once, because the loop below uses each entry without a test.
    if (Contains(_products, nullptr))
        return validator.Fail("_products has an empty entry");
    std::vector<std::string> ids;
    for (const Ref<GameProduct>& product : _products) {
        // Ids must differ, since a purchase takes the first match and ownership is stored by id
        // alone.
        validator.Require(AddUnique(ids, product->productId), "two products have the id " + product->productId);
        if (const auto collection = product.As<CollectionProduct>()) {
            // Only the catalogue's products are ever recorded as owned.
            for (const Ref<GameProduct>& part : collection->productsToUnlock)
                validator.Require(Contains(_products, part), product->Name() + " holds a product that is not listed");
        }
    }
}

Routine PurchaseManager::Initialize() {
    _fantasyStep = "Loading purchases";
    onConnectionFailed.Clear();
    for (const Ref<GameProduct>& product : _products) {
        product->onRedeemed.Add(this, &PurchaseManager::OnRedeem);
        // Brings back effects that live outside the saved game, such as the blocking of ads by
        // RemoveAdsProduct.
        if (product->Owned())
            product->Restore();
    }
    co_await BecomeReady();
}

void PurchaseManager::OnDeactivated() {
    for (const Ref<GameProduct>& product : _products)
        product->onRedeemed.Remove(this, &PurchaseManager::OnRedeem);
}

void PurchaseManager::BuyProductID(std::string_view productId) {
    const auto product = FirstWhere(_products, [&](const auto& listed) { return listed->productId == productId; });
    selectedProduct = product;
    SerializablePlayerData& data = DataManager::Instance()->playerData;
    if (!product) {
        Log::Info("BuyProductID FAIL. Game Product does not exist with id {}", productId);
    } else if (!product->IsAvailable()) {
        ProductPurchaseFailedEvent.Raise(product, "This item is not available");
    } else if (data.currency < product->InGameCost()) {
        ProductPurchaseFailedEvent.Raise(product, "Player does not have the currency required for this item");
    } else {
        // The coins go first, because Redeem leads to the save in OnRedeem. Having exactly the
        // price is enough: 100 coins buy a product for 100 and leave 0.
        data.SubtractCurrency(product->InGameCost());
        product->Redeem();
    }
}

void PurchaseManager::OnRedeem(const Ref<GameProduct>& product) {
    const Ref<DataManager> data = DataManager::Instance();
    // A product that is redeemed again, perhaps as part of a collection, keeps a single entry.
    AddUnique(data->playerData.ownedGameProducts, product->productId);
    ProductRedeemedEvent.Raise(product);
    // Saving after the event includes whatever its subscribers have changed in the player's data
    // by then.
    data->SavePlayerData();
}

}
