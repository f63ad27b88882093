#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

class ItemDef;

/// A slot whose stack drops to 0 keeps its item.
struct ItemSlot {
    Engine::Ref<ItemDef> itemDef;
    int stackSize = 0;
};

/// A fixed number of numbered slots, each holding a stack of one item up to that item's limit.
class ItemContainer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void CreateSlots();
    /// Tops up the stacks of the item, then fills empty slots. Returns the amount that did not fit.
    int AddItemAmount(const Engine::Ref<ItemDef>& item, int amount);
    /// Takes from the last slot first. Returns the amount that was not there.
    int RemoveItemAmount(const Engine::Ref<ItemDef>& item, int amount);
    void Clear();

    /// True when no slot refers to an item, even at stack 0.
    bool IsEmpty() const;
    int GetItemAmount(const Engine::Ref<ItemDef>& item) const;
    bool HasItemAmount(const Engine::Ref<ItemDef>& item, int amount) const { return GetItemAmount(item) >= amount; }
    static bool IsSameItem(const Engine::Ref<ItemDef>& a, const Engine::Ref<ItemDef>& b) { return a == b; }
    static bool IsSlotEmpty(const ItemSlot& slot) { return !slot.itemDef || slot.stackSize == 0; }

    std::string id;
    /// Made once at start, so a pointer to a slot lasts as long as the container.
    std::vector<ItemSlot> slots;
    int maxSlots = 0;
    Engine::Event<> onContainerChanged;
};

}
