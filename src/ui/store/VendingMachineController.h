#pragma once

#include "ui/framework/MenuController.h"

namespace Brindlecove {
class GameProduct;
}

namespace Brindlecove::UI::Menus {

/// The store's menu, which the hub's vending machine opens: it passes the cards' buy requests to the purchase manager
/// and shows what came of them. The purchase manager must exist before it.
class VendingMachineController : public MenuController {
public:
    void Validate(Engine::Validator& validator) const override;

    void OnPurchase(const Engine::Ref<GameProduct>& product);
    void OnProductRedeemed(const Engine::Ref<GameProduct>& product);
    void OnInGamePurchaseError(const Engine::Ref<GameProduct>& product, const std::string& message);
    /// The lists are hidden for as long as the error page is open.
    void OpenErrorModal(const std::string& message);

    /// The product of the last buy request.
    Engine::Ref<GameProduct> SelectedProduct;

protected:
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

private:
    void OnErrorClosed();
};

}
