/*
 * Builds one card per product from a prefab and passes the cards' events on. Refresh drops the old
 * cards, creates and fills new ones and subscribes to them; a purchase is then raised again as
 * this list's own PurchaseEvent, and a selection scrolls the list to the card. Cards stay
 * subscribed until ClearItems or deactivation.
 */
#include "ui/store/VendingCategory.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/TweenableScrollRect.h"
#include "ui/store/VendingItem.h"

namespace Brindlecove::UI {

using namespace Engine;

void VendingCategory::Describe(Fields& fields) {
    fields("_category", _category);
    fields("_scrollContainer", _scrollContainer);
    fields("_noItemsPopup", _noItemsPopup);
    fields("_itemPrefab", _itemPrefab);
}

void VendingCategory::Validate(Validator& validator) const {
    validator.Require(_scrollContainer && _noItemsPopup, "it needs its scroll view and its notice for an empty list");
    validator.Require(_itemPrefab && _itemPrefab->GetComponent<VendingItem>(), "_itemPrefab has no VendingItem");
}

// The notice may be inactive, since Refresh switches it off when there are products, so the search
// has to include inactive objects.
void VendingCategory::OnBegin() {
    _noItemsPopup->GetComponentInChildren<Text>(Inactive::Include)
        ->SetText(fmt::format("Sorry, there are currently no {}s available. ", EnumName(_category)));
}

void VendingCategory::Refresh(const std::vector<Ref<GameProduct>>& products) {
    ClearItems();
    _noItemsPopup->SetActive(products.empty());
    for (const Ref<GameProduct>& product : products) {
        const Ref<VendingItem> item = _scrollContainer->AddElement(_itemPrefab)->GetComponent<VendingItem>();
        items.push_back(item);
        item->Init(product);
        item->PurchaseEvent.Add(this, &VendingCategory::OnPurchase);
        item->SelectedEvent.Add(this, &VendingCategory::OnItemSelected);
    }
}

void VendingCategory::ClearItems() {
    DetachFromItems();
    // At once, or the old cards would stand beside the new ones in this frame's layout.
    for (const Ref<VendingItem>& item : std::exchange(items, {}))
        DestroyNow(item->Owner());
}

void VendingCategory::DetachFromItems() {
    // Drops references to cards that are already gone, as the loop below uses each one unchecked.
    RemoveNone(items);
    for (const Ref<VendingItem>& item : items) {
        item->PurchaseEvent.RemoveAll(this);
        item->SelectedEvent.RemoveAll(this);
    }
}

Ref<VendingItem> VendingCategory::FindItem(const Ref<GameProduct>& product) const {
    return FirstWhere(items, [&](const Ref<VendingItem>& item) { return item->GameProduct == product; });
}

// A product without a card here, such as one filtered out before Refresh, is passed over.
void VendingCategory::RefreshItem(const Ref<GameProduct>& product) {
    if (const Ref<VendingItem> item = FindItem(product))
        item->Refresh();
}

void VendingCategory::OnItemSelected(const Ref<RectTransform>& rect) {
    _scrollContainer->TweenScrolltoItem(*rect);
}

}
