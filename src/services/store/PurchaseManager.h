#pragma once

#include "foundation/managers/Manager.h"

#include <vector>

namespace Brindlecove::Services {
class SaveLoadService;
}

namespace Brindlecove {

class GameProduct;

/// The store: holds the catalogue, sells its products for coins, and saves the game after each one.
///
/// It must be created after the data manager and the ads manager, since it restores what the player owns.
class PurchaseManager : public Manager<PurchaseManager> {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Takes the coins only for a product that is available. An owned one can be bought again.
    void BuyProductID(std::string_view productId);
    void OnRedeem(const Engine::Ref<GameProduct>& product);

    /// In the order of the vending machine's lists.
    const std::vector<Engine::Ref<GameProduct>>& Products() const { return _products; }
    Engine::Ref<Services::SaveLoadService> SaveService() const { return _saveService; }

    /// Raised once the product counts as owned.
    Engine::Event<Engine::Ref<GameProduct>> ProductRedeemedEvent;
    /// With a message for the player.
    Engine::Event<Engine::Ref<GameProduct>, std::string> ProductPurchaseFailedEvent;
    /// What the last `BuyProductID` found.
    Engine::Ref<GameProduct> selectedProduct;

protected:
    Engine::Routine Initialize() override;
    void OnDeactivated() override;

private:
    std::vector<Engine::Ref<GameProduct>> _products;
    Engine::Ref<Services::SaveLoadService> _saveService;
};

}
