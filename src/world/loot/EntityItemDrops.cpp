/*
 * The loot is decided early and thrown later. OnBegin starts Roll, which lists the guaranteed
 * amounts, rolls up to the minimum, and then rolls once for each place left. The result collects
 * in Drops, which DropLoot turns into objects when the entity is destroyed or when other code
 * calls it. Since rolling is spread over frames, an early call to DropLoot finds a shorter list.
 */
#include "world/loot/EntityItemDrops.h"

#include "characters/entities/Entity.h"
#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "world/loot/ItemDrop.h"
#include "world/loot/ItemDropEntity.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr int certain = 100;
constexpr float secondsBetweenLaunches = 0.05f;

}

void EntityItemDrops::PossibleDrop::Describe(Fields& fields) {
    fields("_itemDrop", _itemDrop).Means("what may drop");
    fields("_dropChance", _dropChance)
        .Means("its chance in each roll, from 1 to 100; of those that a roll allows, the rarest drops");
    fields("_minAmount", _minAmount).Means("how many of it always drop, before any roll");
    fields("_maxAmount", _maxAmount)
        .Means("the most of it that may drop, so that 0 leaves only `_minAmount`; -1 for no limit");
}

bool EntityItemDrops::PossibleDrop::IsUnderCap(const List& list) const {
    // Copies listed as minimum amounts count too. With a maximum of 2 and two copies listed, this
    // is false and the item is passed over in further rolls.
    return _maxAmount == noCap || std::count(list.begin(), list.end(), _itemDrop) < _maxAmount;
}

void EntityItemDrops::Describe(Fields& fields) {
    fields("_showLogs", _showLogs).Means("writes each roll to the log");
    fields("_minDrops", _minDrops).Means("it rolls until this many things are to drop");
    fields("_maxDrops", _maxDrops)
        .Means("the most things that drop; once `_minDrops` are in, it rolls once more for each place left up to it");
    fields("_possibleDrops", _possibleDrops).Means("what may drop, each with its chance and amounts");
    fields("_entity", _entity)
        .Means("the thing, such as a crate, whose breaking drops the loot; a chest drops it itself when it opens");
}

void EntityItemDrops::Validate(Validator& validator) const {
    validator.Require(_minDrops <= _maxDrops, "_minDrops is above _maxDrops");
    for (const PossibleDrop& drop : _possibleDrops) {
        validator.Require(drop.GetItemDrop() && drop.DropChance() >= 1 && drop.DropChance() <= certain,
                          "a possible drop needs an _itemDrop and a _dropChance from 1 to 100");
    }
}

void EntityItemDrops::OnActivated() {
    if (_entity)
        _entity->onDestroyed.Add(this, &EntityItemDrops::DropLoot);
}

void EntityItemDrops::OnDeactivated() {
    // Undoes the subscription from OnActivated, so a deactivated table does not react and
    // activating it again does not subscribe it twice.
    if (_entity)
        _entity->onDestroyed.Remove(this, &EntityItemDrops::DropLoot);
}

void EntityItemDrops::OnBegin() {
    StartRoutine(Roll());
}

Routine EntityItemDrops::Roll() {
    if (!ListMinimumAmounts())
        co_return;
    // A roll that allows nothing adds nothing and is repeated, so this may take more frames than
    // there are drops. Waiting a frame each time lets the game run on meanwhile.
    while (Count(Drops) < _minDrops) {
        RollLoot(Drops);
        co_await NextFrame();
    }

    // Fixed before the loop, so here a roll that adds nothing still uses up its turn. With
    // _maxDrops at 5 and 3 things listed, two rolls follow and the total ends between 3 and 5.
    const int extraRolls = _maxDrops - Count(Drops);
    if (_showLogs)
        Log::Info("minimum drops reached, rolling up to {} more items", extraRolls);
    for (int roll = 0; roll < extraRolls; ++roll) {
        RollLoot(Drops);
        co_await NextFrame();
    }
}

bool EntityItemDrops::ListMinimumAmounts() {
    for (const PossibleDrop& drop : _possibleDrops) {
        if (_showLogs)
            Log::Info("adding minimum ${} ({})", drop.GetItemDrop()->GetName(), drop.MinAmount());
        Drops.insert(Drops.end(), std::max(drop.MinAmount(), 0), drop.GetItemDrop());
        if (Count(Drops) > _maxDrops) {
            if (_showLogs)
                Log::Warning("combined minimum item drops exceed maximum allowed for this entity.");
            // Earlier entries win. With _maxDrops at 3 and two entries with a minimum of 2 each,
            // the list is cut from 4 to two of the first and one of the second, and later entries
            // are not reached.
            Drops.resize(std::max(_maxDrops, 0));
            return false;
        }
    }
    return true;
}

void EntityItemDrops::RollLoot(List& list) const {
    // The upper bound is given as 101 so that 100 can be drawn too; a chance of 100 then passes
    // every draw.
    const int draw = Random::Range(1, certain + 1);
    List rarest;
    int lowestChance = 0;
    for (const PossibleDrop& drop : _possibleDrops) {
        // With chances of 60, 25 and 25, a draw of 20 allows all three and one of the two rarer
        // ones is picked, a draw of 40 leaves the first, and a draw of 80 leaves none. The first
        // therefore drops on draws 26 to 60, less often than its chance suggests.
        if (drop.DropChance() < draw || !drop.IsUnderCap(list))
            continue;
        // The test for an empty list is needed because lowestChance starts at 0, and no valid
        // chance lies below that.
        if (rarest.empty() || drop.DropChance() < lowestChance) {
            rarest.clear();
            lowestChance = drop.DropChance();
        }
        if (drop.DropChance() == lowestChance)
            rarest.push_back(drop.GetItemDrop());
    }
    if (rarest.empty())
        return;

    list.push_back(rarest.size() == 1 ? rarest.front() : Random::Pick(rarest));
    if (_showLogs)
        Log::Info("adding {} to drops", list.back()->GetName());
}

std::vector<Ref<ItemDropEntity>> EntityItemDrops::DropLoot() {
    if (_showLogs)
        Log::Info("dropping {} items", Drops.size());
    std::vector<Ref<ItemDropEntity>> launched;
    for (int index = 0; index < Count(Drops); ++index) {
        const Ref<SceneObject> object = Instantiate(Drops[index]->GetTemplate(), Owner().Position(), FromEuler({}));
        if (const Ref<ItemDropEntity> drop = object->GetComponent<ItemDropEntity>()) {
            drop->SetItemData(Drops[index]);
            // The launches are staggered by position in the list: the first leaves at once, the
            // fourth after 0.15 seconds.
            drop->LaunchFromOrigin(static_cast<float>(index) * secondsBetweenLaunches);
            // An object without an ItemDropEntity stays in the scene, but is neither launched nor
            // returned.
            launched.push_back(drop);
        }
    }
    return launched;
}

}
