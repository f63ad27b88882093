/*
 * Draws a product's card and turns input on it into events. Init stores the product and Refresh
 * redraws the card from it, so Refresh can be repeated whenever ownership or coins change.
 * Selecting the card raises SelectedEvent, submitting it moves the selection to the buy button,
 * and OnInGamePurchase raises PurchaseEvent; the purchase itself is left to the listeners.
 */
#include "ui/store/VendingItem.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/utilities/ExtensionMethods.h"
#include "services/store/GameProduct.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr float restingOutlineAlpha = 0.7f;
// Share of the way from the product's colour to black: a channel of 0.5 becomes 0.5 - 0.5 * 0.2 =
// 0.4.
constexpr float ownedOutlineShade = 0.2f;

}

void VendingItem::Describe(Fields& fields) {
    fields("_title", _title);
    fields("_description", _description);
    fields("_cardImage", _cardImage);
    fields("_inGameBuyButton", _inGameBuyButton);
    fields("_outline", _outline);
    fields("_fill", _fill);
    fields("_selectable", _selectable);
    fields("_rectTransform", _rectTransform);
    fields.Operation("OnInGamePurchase", this, &VendingItem::OnInGamePurchase);
}

void VendingItem::Validate(Validator& validator) const {
    validator.Require(_title && _description && _cardImage && _inGameBuyButton && _outline && _fill && _selectable &&
                          _rectTransform,
                      "every field of a card must be set");
}

void VendingItem::Init(const Ref<Brindlecove::GameProduct>& product) {
    GameProduct = product;
    Refresh();
}

void VendingItem::Refresh() {
    const Brindlecove::GameProduct& product = *GameProduct;
    const bool owned = product.Owned();
    _title->SetText(product.DisplayName);
    _description->SetText(product.Description);
    _cardImage->SetSprite(product.icon);
    _title->SetColor(owned ? product.secondary : product.primary);
    _description->SetColor(owned ? product.secondary : product.primary);
    if (owned) {
        _outline->SetColor(product.primary + (Color::Black() - product.primary) * ownedOutlineShade);
        _fill->SetColor(product.primary);
    } else {
        _outline->SetColor(product.primary.WithAlpha(restingOutlineAlpha));
    }

    const int price = product.InGameCost();
    // Owned products and those without a positive coin price show no buy button.
    _inGameBuyButton->Owner().SetActive(!owned && price > 0);
    if (_inGameBuyButton->Owner().ActiveSelf()) {
        ExtensionMethods::Text(*_inGameBuyButton)->SetText(std::to_string(price));
        // Having exactly the price is enough; with 40 coins, a price of 50 leaves the button
        // visible but disabled.
        _inGameBuyButton->SetInteractable(DataManager::Instance()->playerData.currency >= price);
    }
}

void VendingItem::OnSelect(const EventData&) {
    SelectedEvent.Raise(_rectTransform);
    SetOutlineAlpha(1);
}

void VendingItem::OnDeselect(const EventData&) {
    SetOutlineAlpha(restingOutlineAlpha);
}

void VendingItem::OnSubmit(const EventData&) {
    AudioManager::Instance()->Play("sfx-ui-buttonclick");
    // A hidden or disabled button must not take the selection, so the card then keeps it.
    if (_inGameBuyButton->Owner().ActiveSelf() && _inGameBuyButton->Interactable())
        _inGameBuyButton->Select();
    // Comes after Select, so the outline ends at full strength even if moving the selection ran
    // OnDeselect.
    SetOutlineAlpha(1);
}

void VendingItem::OnInGamePurchase() {
    AudioManager::Instance()->Play("sfx-ui-buttonconf");
    // Listeners may refresh this card during the call, which hides the buy button once the product
    // is owned; the selection then has to return to the card.
    PurchaseEvent.Raise(GameProduct);
    // A failed purchase has hidden the card, and the selection belongs to the error page.
    if (_selectable->IsInteractable())
        _selectable->Select();
}

void VendingItem::SetOutlineAlpha(float alpha) {
    _outline->SetColor(_outline->GetColor().WithAlpha(alpha));
}

}
