/*
 * Fills the item popups with pictures and words, and decides when the reward of a collectable set
 * is on offer. Each Configure turns a definition, slot or drop into text and a sprite, mostly
 * through the shared Present. The pages open nothing themselves: they raise events carrying the
 * reward or the item, and the controller acts on them. A page must therefore be configured before
 * its claim or close button is used, since those handlers read the Reward or Drop stored then.
 */
#include "ui/popups/ItemPopupPages.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/definitions/RewardDef.h"
#include "foundation/definitions/StatUpgrade.h"
#include "foundation/input/UIButtonIconSet.h"
#include "foundation/inventory/ItemContainer.h"
#include "ui/popups/FlippableCard.h"
#include "world/loot/ItemDrop.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

namespace {

// The stack must equal the maximum exactly, and the reward must not be among those already
// claimed, so a finished set offers its reward once.
bool CanClaim(const CollectableItemDef& item, int stack) {
    return stack == item.maxStackSize && !Contains(DataManager::Instance()->GetClaimedRewards(), item.Reward());
}

/// A paragraph for each piece found; a stack of one stands for none.
std::string StorySoFar(const CollectableItemDef& item, int stack) {
    if (stack < 2)
        return item.description;
    std::string story;
    // A stack of 3 gives the first two descriptions with a blank line between them. The bound by
    // the number of descriptions keeps a larger stack from reading past the end.
    for (int index = 0; index < std::min(stack - 1, Count(item.Descriptions())); ++index)
        story += (index > 0 ? "\n\n" : "") + item.Descriptions()[index];
    return story;
}

}

void CollectableCardPage::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("_card", _card);
    fields("_title", _title);
}

void CollectableCardPage::Configure(const CollectableCardDef& card) {
    _card->Configure(card);
    _title->SetText(card.Level()->Name() + " Card");
}

void IllustratedPage::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("_description", _description);
    fields("_image", _image);
    fields("_exitButton", _exitButton);
}

void IllustratedPage::SetButtonIcons(const Services::UIButtonIconSet& icons) {
    _exitButton->GetComponent<Engine::Image>()->SetSprite(icons.Cancel().primary);
}

void IllustratedPage::Present(const Ref<Sprite>& picture, const std::string& description) {
    _image->SetSprite(picture);
    _description->SetText(description);
}

void IllustratedPage::ScrollToTop() {
    // The text object itself is what scrolls, so setting its local y to 0 undoes what was scrolled
    // for the previous item; x is kept.
    SceneObject& text = _description->Owner();
    text.SetLocalPosition(Vec2(text.LocalPosition().x, 0));
}

void ItemDetailsPage::Describe(Fields& fields) {
    IllustratedPage::Describe(fields);
    fields("_title", _title);
    fields("_claimButton", _claimButton);
    fields.Operation("OnClaimButton", this, &ItemDetailsPage::OnClaimButton);
}

void ItemDetailsPage::Configure(const ItemSlot& slot) {
    const Ref<CollectableItemDef> set = slot.itemDef.As<CollectableItemDef>();
    const int stack = slot.stackSize;
    _title->SetText(slot.itemDef->displayName);
    ScrollToTop();
    // For an item that is not a collectable, set is null, and the test stops before CanClaim would
    // dereference it.
    OfferClaim(set && CanClaim(*set, stack));
    if (!set)
        return Present(slot.itemDef->icon, slot.itemDef->description);

    Reward = set->Reward();
    // With four sprites, a stack of 1 shows the first and a stack of 3 the third. A stack of 4
    // shows the icon of the whole, as does a stack of 0, which would otherwise index -1.
    const bool isUnfinished = stack >= 1 && stack < Count(set->Sprites());
    Present(isUnfinished ? set->Sprites()[stack - 1] : set->icon, StorySoFar(*set, stack));
}

void ItemDetailsPage::DisableClaimButton() {
    OfferClaim(false);
}

void ItemDetailsPage::OfferClaim(bool isOffered) {
    _claimButton->Owner().SetActive(isOffered);
    // The selection moves together with the button's visibility, so a hidden claim button is never
    // left as the selected object.
    SelectedObject = (isOffered ? _claimButton : ExitButton())->Owner();
}

void NewCollectablePage::Describe(Fields& fields) {
    IllustratedPage::Describe(fields);
    fields("_itemName", _itemName);
}

void NewCollectablePage::Configure(const Ref<CollectableDrop>& drop) {
    Drop = drop;
    const CollectableItemDef& item = *drop->GetItemDef();
    const Ref<Sprite> piece = drop->HeldSprite();
    const int paragraph = std::clamp(drop->HeldStack(), 1, Count(item.Descriptions())) - 1;
    _itemName->SetText(item.displayName);
    // A drop without a sprite of its own falls back to the item's icon.
    Present(piece ? piece : item.icon, item.Descriptions()[paragraph]);
    ScrollToTop();
}

void NewCollectablePage::OnCloseButton() {
    // The base handler goes first, so that the congratulations opened through ReadyToClaimEvent
    // follow the closing of this page instead of being closed by it.
    IllustratedPage::OnCloseButton();
    if (CanClaim(*Drop->GetItemDef(), Drop->HeldStack()))
        ReadyToClaimEvent.Raise(Drop->GetItemDef());
}

void AllCollectablesFoundPage::Describe(Fields& fields) {
    IllustratedPage::Describe(fields);
    fields.Operation("OnClaimButton", this, &AllCollectablesFoundPage::OnClaimButton);
}

void AllCollectablesFoundPage::Configure(const CollectableItemDef& item) {
    Reward = item.Reward();
    Present(item.icon, "You found all the " + item.displayName + " Pieces! Claim your reward below");
}

void NewRewardPage::Describe(Fields& fields) {
    IllustratedPage::Describe(fields);
    fields("_title", _title);
}

void NewRewardPage::Configure(const StatUpgradeDrop& drop) {
    _title->SetText("New Upgrade!");
    // A percent of 5 on an attribute named Speed reads "+5% Speed".
    Present(drop.GetSprite(), fmt::format("+{}% {}", drop.GetItemDef()->percent, drop.Attribute()));
}

void NewRewardPage::Configure(const RewardDef& reward) {
    _title->SetText(fmt::format("New {}!", EnumName(reward.Type())));
    Present(reward.GetSprite(), reward.Description());
}

}
