/*
 * Adds, removes and counts items across a row of slots. Adding and removing walk the slots with a
 * remainder that they return, and they and Clear raise onContainerChanged only when something
 * changed.
 */
#include "foundation/inventory/ItemContainer.h"

#include "engine/Engine.h"
#include "foundation/definitions/ItemDef.h"

namespace Brindlecove {

using namespace Engine;

void ItemContainer::Describe(Fields& fields) {
    fields("id", id);
    fields("maxSlots", maxSlots);
}

void ItemContainer::CreateSlots() {
    // Appends to the slots already there, so a second call with maxSlots 10 would make 20. A
    // negative maxSlots counts as 0.
    slots.resize(slots.size() + std::max(maxSlots, 0));
}

int ItemContainer::AddItemAmount(const Ref<ItemDef>& item, int amount) {
    int remaining = amount;
    const auto fill = [&](ItemSlot& slot) {
        // With a limit of 10, a stack of 8 and 5 to add, 2 go in and 3 remain. The outer max keeps
        // a stack that is over its limit from shrinking.
        const int added = std::max(0, std::min(remaining, item->maxStackSize - slot.stackSize));
        slot = {item, slot.stackSize + added};
        remaining -= added;
    };
    // This pass also refills a slot that a removal left at 0 with the same item.
    for (ItemSlot& slot : slots) {
        if (remaining > 0 && IsSameItem(slot.itemDef, item))
            fill(slot);
    }
    for (ItemSlot& slot : slots) {
        if (remaining > 0 && IsSlotEmpty(slot))
            fill(slot);
    }
    if (remaining != amount)
        onContainerChanged.Raise();
    return remaining;
}

int ItemContainer::RemoveItemAmount(const Ref<ItemDef>& item, int amount) {
    int remaining = amount;
    for (auto slot = slots.rbegin(); slot != slots.rend() && remaining > 0; ++slot) {
        if (!IsSameItem(slot->itemDef, item))
            continue;
        const int taken = std::min(remaining, slot->stackSize);
        slot->stackSize -= taken;
        remaining -= taken;
    }
    if (remaining != amount)
        onContainerChanged.Raise();
    return remaining;
}

void ItemContainer::Clear() {
    const bool wasEmpty = IsEmpty();
    std::ranges::fill(slots, ItemSlot{});
    if (!wasEmpty)
        onContainerChanged.Raise();
}

bool ItemContainer::IsEmpty() const {
    return std::ranges::all_of(slots, [](const ItemSlot& slot) { return !slot.itemDef; });
}

int ItemContainer::GetItemAmount(const Ref<ItemDef>& item) const {
    int amount = 0;
    for (const ItemSlot& slot : slots)
        amount += IsSameItem(slot.itemDef, item) ? slot.stackSize : 0;
    return amount;
}

}
