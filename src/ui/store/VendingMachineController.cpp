/*
 * Links the shelves, the purchase manager and the error page. A buy request goes from the shelves'
 * PurchaseEvent through OnPurchase to BuyProductID; the manager's events lead back either to a
 * redraw of the product's card or to the error page. While that page is open the shelves' lists
 * are hidden, and OnErrorClosed brings them back.
 */
#include "ui/store/VendingMachineController.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/ui/Text.h"
#include "services/store/GameProduct.h"
#include "services/store/PurchaseManager.h"
#include "ui/store/VendingErrorPage.h"
#include "ui/store/VendingMachinePage.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

void VendingMachineController::Validate(Validator& validator) const {
    validator.Require(!Pages().empty() && Pages().front().As<VendingMachinePage>(), "its first page is the shelves");
}

void VendingMachineController::SubscribeEvents() {
    if (const Ref<PurchaseManager> store = PurchaseManager::Instance()) {
        store->ProductRedeemedEvent.Add(this, &VendingMachineController::OnProductRedeemed);
        store->ProductPurchaseFailedEvent.Add(this, &VendingMachineController::OnInGamePurchaseError);
    }
    if (const auto shelves = GetPage<VendingMachinePage>()) {
        shelves->CloseRequestEvent.Add(this, &VendingMachineController::Close);
        shelves->PurchaseEvent.Add(this, &VendingMachineController::OnPurchase);
    }
    // The error page only steps back, whereas the shelves' request closes the whole menu.
    if (const auto error = GetPage<VendingErrorPage>())
        error->CloseRequestEvent.Add(this, &VendingMachineController::Back);
}

void VendingMachineController::UnsubscribeEvents() {
    // Allows for a manager that is already gone, for example at shutdown.
    if (const Ref<PurchaseManager> store = PurchaseManager::Instance()) {
        store->ProductRedeemedEvent.RemoveAll(this);
        store->ProductPurchaseFailedEvent.RemoveAll(this);
    }
    for (const Ref<UIElement>& page : Pages())
        page->CloseRequestEvent.RemoveAll(this);
    if (const auto shelves = GetPage<VendingMachinePage>())
        shelves->PurchaseEvent.RemoveAll(this);
}

void VendingMachineController::OnPurchase(const Ref<GameProduct>& product) {
    // Set first, because the result can arrive before BuyProductID returns.
    SelectedProduct = product;
    PurchaseManager::Instance()->BuyProductID(product->productId);
}

void VendingMachineController::OnProductRedeemed(const Ref<GameProduct>& product) {
    if (const auto shelves = GetPage<VendingMachinePage>())
        shelves->RefreshProduct(product);
}

void VendingMachineController::OnInGamePurchaseError(const Ref<GameProduct>&, const std::string& message) {
    OpenErrorModal(message);
}

void VendingMachineController::OpenErrorModal(const std::string& message) {
    const auto error = GetPage<VendingErrorPage>();
    if (!error)
        return;
    if (const auto shelves = GetPage<VendingMachinePage>()) {
        shelves->ShowCategories(false);
        // Subscribed at each opening and removed again in OnErrorClosed, since it is needed only
        // while the lists are hidden.
        error->CloseEvent.Add(this, &VendingMachineController::OnErrorClosed);
    }
    error->ErrorText()->SetText(message);
    Open(error, false);
}

void VendingMachineController::OnErrorClosed() {
    // Both pages exist here: this handler is added only after OpenErrorModal has found them.
    GetPage<VendingErrorPage>()->CloseEvent.RemoveAll(this);
    GetPage<VendingMachinePage>()->ShowCategories(true);
}

}
