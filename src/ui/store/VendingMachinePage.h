#pragma once

#include "ui/framework/UIElement.h"

namespace Brindlecove::Engine {
class Button;
class Image;
class Toggle;
}

namespace Brindlecove {
class GameProduct;
}

namespace Brindlecove::UI {
class VendingCategory;
}

namespace Brindlecove::UI::Menus {

/// The store's shelves: a tab and a list of cards for each category. The cards are made anew whenever the page is
/// shown; in between, only those of redeemed products are redrawn.
class VendingMachinePage : public UIElement {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    void SetButtonIcons(const Services::UIButtonIconSet& icons) override;
    void Show() override;

    void Refresh();
    void RefreshProduct(const Engine::Ref<GameProduct>& product);
    void ShowCategories(bool visible);
    void OnPurchase(const Engine::Ref<GameProduct>& product);
    void OnTabLeft();
    void OnTabRight();

    /// Tab i shows list i.
    const std::vector<Engine::Ref<VendingCategory>>& Categories() const { return _categories; }
    const std::vector<Engine::Ref<Engine::Toggle>>& Tabs() const { return _tabs; }
    Engine::Ref<Engine::CanvasGroup> CategoriesCanvasGroup() const { return _categoriesCanvasGroup; }
    Engine::Ref<Engine::Button> ExitButton() const { return _exitButton; }
    Engine::Ref<Engine::Image> TabLeftIcon() const { return _tabLeftIcon; }
    Engine::Ref<Engine::Image> TabRightIcon() const { return _tabRightIcon; }

    Engine::Event<Engine::Ref<GameProduct>> PurchaseEvent;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    /// -1 when no tab is on.
    int CurrentTab() const;
    void TurnToTab(int index);
    Engine::Ref<VendingCategory> CategoryOf(const GameProduct& product) const;

    std::vector<Engine::Ref<VendingCategory>> _categories;
    Engine::Ref<Engine::CanvasGroup> _categoriesCanvasGroup;
    Engine::Ref<Engine::Button> _exitButton;
    std::vector<Engine::Ref<Engine::Toggle>> _tabs;
    Engine::Ref<Engine::Image> _tabLeftIcon;
    Engine::Ref<Engine::Image> _tabRightIcon;
};

}
