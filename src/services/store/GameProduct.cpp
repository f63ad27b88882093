/*
 * Holds the rules that the store's products share: what makes one valid, owned, available and
 * redeemable. Redeem does not record ownership itself; it raises onRedeemed, and PurchaseManager's
 * handler writes the id to the player's data.
 */
#include "services/store/GameProduct.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/render/Sprite.h"
#include "foundation/data/DataManager.h"
#include "services/store/PurchaseManager.h"

namespace Brindlecove {

using namespace Engine;

void GameProduct::Describe(Fields& fields) {
    fields("productId", productId);
    fields("defaultDisplayName", defaultDisplayName);
    fields("defaultDescription", defaultDescription);
    fields("primary", primary);
    fields("secondary", secondary);
    fields("icon", icon);
    fields("coinPrice", coinPrice);
    fields("_category", _category);
}

void GameProduct::Validate(Validator& validator) const {
    validator.Require(!productId.empty() && !defaultDisplayName.empty() && icon, "it needs an id, a name and an icon");
    validator.Require(coinPrice >= 0, "its price is negative");
    validator.Require(primary != secondary, "once it is owned, its card's text has the colour of the card");
}

void GameProduct::OnCreated() {
    DisplayName = defaultDisplayName;
    Description = defaultDescription;
}

bool GameProduct::Owned() const {
    return Contains(DataManager::Instance()->playerData.ownedGameProducts, productId);
}

int GameProduct::InGameCost() const {
    return PurchaseManager::Instance() ? coinPrice : 0;
}

bool GameProduct::IsAvailable() const {
    // A cost of 0 means not for sale, rather than free. An unowned product priced at 50 is
    // available, but without a PurchaseManager its cost reads 0 and it is not.
    return Owned() || InGameCost() != 0;
}

void GameProduct::Redeem() {
    Log::Info("[PRODUCT MANAGER] Product {} redeem start", productId);
    // The check is virtual, so a derived product's stricter rule applies here too.
    if (!IsAvailable())
        return;
    onRedeemed.Raise(this);
    Log::Info("[PRODUCT MANAGER] Product {} redeemed.", productId);
}

}
