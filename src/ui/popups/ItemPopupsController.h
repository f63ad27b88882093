#pragma once

#include "foundation/inventory/ItemContainer.h"
#include "ui/framework/MenuController.h"

#include <functional>

namespace Brindlecove {
class CollectableCardDef;
class CollectableDrop;
class CollectableItemDef;
class RewardDef;
class StatUpgradeDrop;
}

namespace Brindlecove::UI::Menus {

/// The menu of the popups about the player's own things: cards, collectable pieces and rewards. Its first page is the
/// item details page.
class ItemPopupsController : public MenuController {
public:
    /// On top of any page that is open.
    void ShowCard(const Engine::Ref<CollectableCardDef>& card);
    /// Opens only while no other popup is.
    void ShowItem(const ItemSlot& slot);
    /// After the piece has been added to the inventory. While someone speaks, the page waits until the last line of
    /// the conversation has been read.
    void ShowCollectable(const Engine::Ref<CollectableDrop>& drop);
    /// Waits for a conversation in the same way.
    void ShowStatUpgrade(const Engine::Ref<StatUpgradeDrop>& drop);

protected:
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

private:
    /// Fills the page in, and opens it with a fanfare.
    template <class Page, class Subject>
    void Celebrate(const Subject& subject);
    void ShowCongratsPage(Engine::Ref<CollectableItemDef> item);
    void OnCongratsClaim(Engine::Ref<RewardDef> reward);
    void Claim(Engine::Ref<RewardDef> reward);
    void OnRewardClosed();
    static bool IsSomeoneSpeaking();
    Engine::Routine CelebrateAfterTheLines(std::function<void()> celebrate);
};

}
