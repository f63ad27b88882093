/*
 * Quest actions that add items to the player's resource inventory or take them out.
 */
#include "quests/nodes/rewards/ResourceNodes.h"

#include "engine/Engine.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/inventory/InventoryManager.h"
#include "quests/nodes/NodeChecks.h"
#include "quests/nodes/rewards/ItemIcon.h"

namespace Brindlecove {

using namespace Engine;

void GiveResourceItem::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("resourceItem", resourceItem).Means("the resource item given; resources are not saved");
    fields("amount", amount).Means("how many");
}

void GiveResourceItem::Validate(Validator& validator) const {
    NodeChecks::RequireSet(validator, resourceItem, "resourceItem");
}

// The icon rises once, whatever the amount: five items show one icon. The item is dereferenced
// here, which is why `Validate` requires it.
void GiveResourceItem::Act() {
    InventoryManager::Instance()->resourcesInventory->AddItemAmount(resourceItem, amount);
    ShowItemIcon(*resourceItem);
}

void TakeResourceItems::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("item", item).Means("the resource item taken");
    fields("amount", amount).Means("how many");
}

void TakeResourceItems::Validate(Validator& validator) const {
    NodeChecks::RequireSet(validator, item, "item");
}

// Unlike giving, taking shows no icon and plays no chime. The inventory's result is not looked at,
// so the quest goes on even if fewer were held.
void TakeResourceItems::Act() {
    InventoryManager::Instance()->resourcesInventory->RemoveItemAmount(item, amount);
}

}
