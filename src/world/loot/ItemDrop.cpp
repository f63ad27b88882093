/*
 * Drops are assets that describe loot, and each kind adds its own fields and checks to those of
 * the base by calling the base method first. Collectables also look into the player's inventory,
 * where the size of the held stack selects the picture to show.
 */
#include "world/loot/ItemDrop.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/render/Sprite.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/definitions/StatUpgrade.h"
#include "foundation/inventory/InventoryManager.h"
#include "foundation/inventory/ItemContainer.h"

namespace Brindlecove {

using namespace Engine;

void ItemDrop::Describe(Fields& fields) {
    fields("_name", _name);
    fields("_sprite", _sprite);
    fields("_template", _template);
    fields("_pickupSFX", _pickupSFX, "sound");
}

void ItemDrop::Validate(Validator& validator) const {
    // EntityItemDrops creates its objects from this template, so a drop without one could not
    // appear in the world.
    validator.Require(static_cast<bool>(_template), "a drop needs a _template");
}

void CurrencyDrop::Describe(Fields& fields) {
    ItemDrop::Describe(fields);
    fields("_value", _value);
}

void CardDrop::Describe(Fields& fields) {
    ItemDrop::Describe(fields);
    fields("_itemDefs", _itemDefs);
}

void CollectableDrop::Describe(Fields& fields) {
    ItemDrop::Describe(fields);
    fields("_itemDef", _itemDef);
    fields("_sprites", _sprites);
}

void CollectableDrop::Validate(Validator& validator) const {
    ItemDrop::Validate(validator);
    // The definition is tested first, so its descriptions are not read when it is missing.
    validator.Require(_itemDef && !_itemDef->Descriptions().empty(),
                      "a piece needs an _itemDef with at least one of _descriptions");
}

int CollectableDrop::HeldStack() const {
    const std::vector<ItemSlot>& slots = InventoryManager::Instance()->collectablesInventory->slots;
    // When no slot matches, the search gives an empty slot, whose stack size is 0. The inventory
    // manager must exist.
    return FirstWhere(slots, [this](const ItemSlot& slot) { return slot.itemDef == _itemDef; }).stackSize;
}

Ref<Sprite> CollectableDrop::HeldSprite() const {
    const int stack = HeldStack();
    // Stacks count from 1 and sprites from 0, so a stack of 1 shows the first sprite. With two
    // sprites, a stack of 0 or 3 gives none; the range is checked before the list is read.
    return stack >= 1 && stack <= Count(_sprites) ? _sprites[stack - 1] : nullptr;
}

void StatUpgradeDrop::Describe(Fields& fields) {
    ItemDrop::Describe(fields);
    fields("_itemDef", _itemDef);
    fields("_attribute", _attribute);
}

void StatUpgradeDrop::Validate(Validator& validator) const {
    // Keeps the base rule that a template is needed, which this override would otherwise replace.
    ItemDrop::Validate(validator);
    validator.Require(static_cast<bool>(_itemDef), "an upgrade drop needs an _itemDef");
}

}
