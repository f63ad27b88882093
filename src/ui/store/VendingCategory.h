/*
 * Declares a list that owns its cards: it creates them from a template, destroys them when they
 * are replaced and gives its owner a single PurchaseEvent for all of them. Refresh must run again
 * after a deactivation, because that cuts the links to the cards while leaving the cards in place.
 */
#pragma once

#include "engine/core/Component.h"
#include "services/store/GameProduct.h"

namespace Brindlecove::Engine {
class RectTransform;
class Template;
}

namespace Brindlecove {
class VendingItem;
}

namespace Brindlecove::UI {

class TweenableScrollRect;

/// The vending machine's scrolling list of cards for one category of products.
class VendingCategory : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Replaces the cards.
    void Refresh(const std::vector<Engine::Ref<GameProduct>>& products);
    void ClearItems();
    void RefreshItem(const Engine::Ref<GameProduct>& product);
    /// The first card that shows the product, or none.
    Engine::Ref<VendingItem> FindItem(const Engine::Ref<GameProduct>& product) const;
    // Bound to each card's event, so that listeners need not follow the cards as they are
    // replaced.
    void OnPurchase(const Engine::Ref<GameProduct>& product) { PurchaseEvent.Raise(product); }
    void OnItemSelected(const Engine::Ref<Engine::RectTransform>& rect);

    const std::vector<Engine::Ref<VendingItem>>& Items() const { return items; }
    GameProduct::Categories Category() const { return _category; }
    Engine::Ref<TweenableScrollRect> ScrollContainer() const { return _scrollContainer; }
    Engine::Ref<Engine::SceneObject> NoItemsPopup() const { return _noItemsPopup; }
    Engine::Ref<Engine::Template> ItemPrefab() const { return _itemPrefab; }

    Engine::Event<Engine::Ref<GameProduct>> PurchaseEvent;

protected:
    void OnBegin() override;
    void OnDeactivated() override { DetachFromItems(); }

private:
    void DetachFromItems();

    // In the order of the products given to Refresh; the page takes the front one as its first
    // selection.
    std::vector<Engine::Ref<VendingItem>> items;
    GameProduct::Categories _category = GameProduct::Categories::Bundle;
    Engine::Ref<TweenableScrollRect> _scrollContainer;
    Engine::Ref<Engine::SceneObject> _noItemsPopup;
    Engine::Ref<Engine::Template> _itemPrefab;
};

}
