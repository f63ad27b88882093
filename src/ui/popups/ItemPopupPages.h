#pragma once

#include "ui/framework/UIElement.h"

#include <string>

namespace Brindlecove::Engine {
class Button;
class Image;
class Sprite;
class Text;
}

namespace Brindlecove {
class CollectableCardDef;
class CollectableDrop;
class CollectableItemDef;
class RewardDef;
class StatUpgradeDrop;
struct ItemSlot;
}

namespace Brindlecove::UI {
class FlippableCard;
}

namespace Brindlecove::UI::Menus {

/// Shows a collected card, which the player can turn over, under the name of its level.
class CollectableCardPage : public UIElement {
public:
    void Describe(Engine::Fields& fields) override;
    void SetButtonIcons(const Services::UIButtonIconSet&) override {}

    void Configure(const CollectableCardDef& card);

    Engine::Ref<FlippableCard> Card() const { return _card; }
    Engine::Ref<Engine::Text> Title() const { return _title; }

private:
    Engine::Ref<FlippableCard> _card;
    Engine::Ref<Engine::Text> _title;
};

/// What the other popups share: a picture, some words about it and a way out.
class IllustratedPage : public UIElement {
public:
    void Describe(Engine::Fields& fields) override;
    void SetButtonIcons(const Services::UIButtonIconSet& icons) override;

    Engine::Ref<Engine::Text> Description() const { return _description; }
    Engine::Ref<Engine::Image> Image() const { return _image; }
    Engine::Ref<Engine::Button> ExitButton() const { return _exitButton; }

protected:
    void Present(const Engine::Ref<Engine::Sprite>& picture, const std::string& description);
    void ScrollToTop();

private:
    Engine::Ref<Engine::Text> _description;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Button> _exitButton;
};

/// An item of the hotbar. For a collectable it tells as much of the story as has been found, and offers the reward
/// of a complete set.
class ItemDetailsPage : public IllustratedPage {
public:
    /// Declares the operation `OnClaimButton` too.
    void Describe(Engine::Fields& fields) override;

    void Configure(const ItemSlot& slot);
    void OnClaimButton() { ClaimEvent.Raise(Reward); }
    void DisableClaimButton();

    Engine::Ref<Engine::Text> Title() const { return _title; }
    Engine::Ref<Engine::Button> ClaimButton() const { return _claimButton; }

    Engine::Ref<RewardDef> Reward;
    Engine::Event<Engine::Ref<RewardDef>> ClaimEvent;

private:
    void OfferClaim(bool isOffered);

    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Button> _claimButton;
};

/// The piece that has just been added to the inventory.
class NewCollectablePage : public IllustratedPage {
public:
    void Describe(Engine::Fields& fields) override;

    void Configure(const Engine::Ref<CollectableDrop>& drop);
    void OnCloseButton() override;

    Engine::Ref<Engine::Text> ItemName() const { return _itemName; }

    Engine::Ref<CollectableDrop> Drop;
    /// After the exit button, when that was the last piece.
    Engine::Event<Engine::Ref<CollectableItemDef>> ReadyToClaimEvent;

private:
    Engine::Ref<Engine::Text> _itemName;
};

/// Follows the last piece of a set, and offers the set's reward.
class AllCollectablesFoundPage : public IllustratedPage {
public:
    /// Declares the operation `OnClaimButton` too.
    void Describe(Engine::Fields& fields) override;

    void Configure(const CollectableItemDef& item);
    void OnClaimButton() { ClaimEvent.Raise(Reward); }

    Engine::Ref<RewardDef> Reward;
    Engine::Event<Engine::Ref<RewardDef>> ClaimEvent;
};

/// Presents a stat upgrade that has been picked up, or a reward that has been claimed.
class NewRewardPage : public IllustratedPage {
public:
    void Describe(Engine::Fields& fields) override;

    void Configure(const StatUpgradeDrop& drop);
    void Configure(const RewardDef& reward);

    Engine::Ref<Engine::Text> Title() const { return _title; }

private:
    Engine::Ref<Engine::Text> _title;
};

}
