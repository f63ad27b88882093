/*
 * Fills the shelves and moves between their tabs. Show rebuilds each category's cards from the
 * purchase manager's products before the page appears, and Refresh also picks the object to select
 * first. While the page is active, tab input turns the page, and purchases from the categories are
 * passed on through PurchaseEvent. Tabs and categories are parallel lists, so one index serves
 * both.
 */
#include "ui/store/VendingMachinePage.h"

#include "characters/CharacterInputManager.h"
#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/data/DataManager.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/utilities/ExtensionMethods.h"
#include "services/store/PurchaseManager.h"
#include "ui/hud/Prompt.h"
#include "ui/store/VendingCategory.h"
#include "ui/store/VendingItem.h"
#include "ui/widgets/UIVisibilityTab.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

void VendingMachinePage::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("_categories", _categories);
    fields("_categoriesCanvasGroup", _categoriesCanvasGroup);
    fields("_exitButton", _exitButton);
    fields("_tabs", _tabs);
    fields("_tabLeftIcon", _tabLeftIcon);
    fields("_tabRightIcon", _tabRightIcon);
}

void VendingMachinePage::Validate(Validator& validator) const {
    // Refresh and TurnToTab use one index for both lists, and Refresh falls back on tab 0, so
    // unequal or empty lists would be read out of range.
    validator.Require(!_tabs.empty() && _tabs.size() == _categories.size(), "it needs one tab for each category");
    validator.Require(_categoriesCanvasGroup && _exitButton && _tabLeftIcon && _tabRightIcon,
                      "it needs its canvas group, its exit button and both tab icons");
}

void VendingMachinePage::OnActivated() {
    for (const Ref<VendingCategory>& category : _categories)
        category->PurchaseEvent.Add(this, &VendingMachinePage::OnPurchase);
    // An input service must exist on activation; OnDeactivated checks for one, as it may be gone
    // by then.
    Services::PlayerControlsInputService& input = *CharacterInputManager::FindInputService();
    input.TabLeftEvent.Add(this, &VendingMachinePage::OnTabLeft);
    input.TabRightEvent.Add(this, &VendingMachinePage::OnTabRight);
}

void VendingMachinePage::OnDeactivated() {
    for (const Ref<VendingCategory>& category : _categories)
        category->PurchaseEvent.RemoveAll(this);
    if (const auto input = CharacterInputManager::FindInputService()) {
        input->TabLeftEvent.RemoveAll(this);
        input->TabRightEvent.RemoveAll(this);
    }
}

void VendingMachinePage::SetButtonIcons(const Services::UIButtonIconSet& icons) {
    _exitButton->GetImage()->SetSprite(icons.Cancel().secondary);
    ShowPrompt(*_tabLeftIcon, icons.TabLeft().secondary);
    ShowPrompt(*_tabRightIcon, icons.TabRight().secondary);
}

void VendingMachinePage::Show() {
    // The new cards and SelectedObject have to be ready before the base class shows the page.
    Refresh();
    ShowCategories(true);
    UIElement::Show();
}

void VendingMachinePage::Refresh() {
    // Comes before the cards, which compare their prices with the player's currency to enable
    // their buy buttons.
    DataManager::Instance()->playerData.UpdateCurrency();
    for (int index = 0; index < Count(_categories); ++index) {
        VendingCategory& category = *_categories[index];
        // Each category gets a list of its own, because the filter below erases from it.
        std::vector<Ref<GameProduct>> products = PurchaseManager::Instance()->Products();
        std::erase_if(products, [&](const Ref<GameProduct>& product) {
            return product->Category() != category.Category() || !product->IsAvailable();
        });
        category.Refresh(products);
        // Any other tab would turn the page as soon as the selection reached it.
        for (const Ref<VendingItem>& item : category.Items())
            item->Selectable()->selectOnUp = _tabs[index];
    }
    // With no tab on, CurrentTab gives -1 and the first tab is used.
    const int tab = std::max(CurrentTab(), 0);
    const auto& items = _categories[tab]->Items();
    // An empty list has no card to select, so its tab takes the selection.
    SelectedObject = items.empty() ? _tabs[tab]->Owner() : items.front()->Selectable()->Owner();
}

void VendingMachinePage::RefreshProduct(const Ref<GameProduct>& product) {
    if (const Ref<VendingCategory> category = CategoryOf(*product))
        category->RefreshItem(product);
}

void VendingMachinePage::ShowCategories(bool visible) {
    ExtensionMethods::SetVisible(*_categoriesCanvasGroup, visible);
}

void VendingMachinePage::OnPurchase(const Ref<GameProduct>& product) {
    // Where the selection returns from the error page.
    if (const Ref<VendingCategory> category = CategoryOf(*product)) {
        if (const Ref<VendingItem> item = category->FindItem(product))
            SelectedObject = item->Selectable()->Owner();
    }
    // Raised last: a failure can open the error page during this call, and SelectedObject must be
    // set by then.
    PurchaseEvent.Raise(product);
}

void VendingMachinePage::OnTabLeft() {
    TurnToTab(CurrentTab() - 1);
}

// With no tab on, -1 + 1 leads to tab 0, whereas OnTabLeft would ask for -2 and do nothing.
void VendingMachinePage::OnTabRight() {
    TurnToTab(CurrentTab() + 1);
}

int VendingMachinePage::CurrentTab() const {
    const Ref<Toggle> on = FirstWhere(_tabs, [](const Ref<Toggle>& tab) { return tab->IsOn(); });
    return on ? IndexOf(_tabs, on) : -1;
}

// Turning stops at the ends: with three tabs, -1 and 3 are both ignored.
void VendingMachinePage::TurnToTab(int index) {
    // The lists are hidden while the error page holds the selection.
    if (index < 0 || index >= Count(_tabs) || !ExtensionMethods::IsVisible(*_categoriesCanvasGroup))
        return;
    const auto& items = _categories[index]->Items();
    // The tab is given its first card before it is selected, because selecting it turns the page.
    if (const auto tab = _tabs[index]->GetComponent<UIVisibilityTab>(); tab && !items.empty())
        tab->SetFirstSelected(items.front()->Selectable());
    _tabs[index]->Select();
}

// Gives the first list of that category, so a second list for the same one would not be reached.
Ref<VendingCategory> VendingMachinePage::CategoryOf(const GameProduct& product) const {
    return FirstWhere(_categories, [&](const auto& category) { return category->Category() == product.Category(); });
}

}
