#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace Brindlecove {

class Entity;
class ItemDrop;
class ItemDropEntity;

/// A loot table. It rolls its drops once it begins, one roll to a frame, and throws them out when its entity is
/// destroyed or when it is told to.
class EntityItemDrops : public Engine::Component {
public:
    using List = std::vector<Engine::Ref<ItemDrop>>;

    class PossibleDrop {
    public:
        static constexpr int noCap = -1;

        void Describe(Engine::Fields& fields);

        const Engine::Ref<ItemDrop>& GetItemDrop() const { return _itemDrop; }
        /// In percent.
        int DropChance() const { return _dropChance; }
        /// Copies that are listed without a roll.
        int MinAmount() const { return _minAmount; }
        int MaxAmount() const { return _maxAmount; }

        bool IsUnderCap(const List& list) const;

    private:
        Engine::Ref<ItemDrop> _itemDrop;
        int _dropChance = 0;
        int _minAmount = 0;
        int _maxAmount = 0;
    };

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Creates what has been rolled so far, and keeps the list. Gives the drops that were launched.
    std::vector<Engine::Ref<ItemDropEntity>> DropLoot();
    /// Draws a percentage, and adds the rarest drop that it allows, if it allows any.
    void RollLoot(List& list) const;

    const std::vector<PossibleDrop>& PossibleDrops() const { return _possibleDrops; }

    List Drops;

protected:
    void OnActivated() override;
    void OnBegin() override;
    void OnDeactivated() override;

private:
    Engine::Routine Roll();
    /// False when they alone overflow the table.
    bool ListMinimumAmounts();

    bool _showLogs = false;
    int _minDrops = 0;
    int _maxDrops = 0;
    std::vector<PossibleDrop> _possibleDrops;
    Engine::Ref<Entity> _entity;
};

}
