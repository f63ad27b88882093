#pragma once

#include "foundation/inventory/ItemContainer.h"
#include "ui/framework/MenuController.h"

namespace Brindlecove {
class CollectableCardDef;
}

namespace Brindlecove::UI::Menus {

/// The menu of the popups about the player's own things: cards, collectable pieces and rewards.
class ItemPopupsController : public MenuController {
public:
    /// On top of any page that is open.
    void ShowCard(const Engine::Ref<CollectableCardDef>& card);
    /// Opens only while no other popup is.
    void ShowItem(const ItemSlot& slot);

protected:
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
};

}
