/*
 * Opens a chest once and keeps a record in the player data of each drop with item data that it
 * threw out. Open launches the loot and has Watch write a record per drop; OnDropPickedUp erases
 * that record again. When an opened chest begins anew, RestoreDrops builds the drops from the
 * records that are left. All chests share one list, so a record is matched by chest id first, then
 * by item name, and on pick-up by position too.
 */
#include "world/loot/TreasureChestEntity.h"

#include "characters/animation/FrameAnimation.h"
#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "services/achievements/AchievementVariable.h"
#include "world/loot/EntityItemDrops.h"
#include "world/loot/ItemDrop.h"
#include "world/loot/ItemDropEntity.h"

#include <limits>

namespace Brindlecove {

using namespace Engine;

namespace {

// Returned by reference, so that pushing and erasing change the player data itself and not a copy.
std::vector<ChestDropInfo>& DropsOnGround() {
    return DataManager::Instance()->playerData.chestDropsOnGround;
}

}

void TreasureChestEntity::Describe(Fields& fields) {
    fields("_id", _id).Means("the chest's own name, which saved games keep once it is open: give each chest its own");
    fields("_animation", _animation).Means("the frames that it opens with; an opened chest shows their last");
    fields("_coinLoot", _coinLoot).Means("the coins that spill out when it opens");
    fields("_otherLoot", _otherLoot).Means("anything else that spills out with them");
    fields("_chestsOpenedVariable", _chestsOpenedVariable)
        .Means("the achievement counter that each opened chest adds one to");
    fields("_specificChestOpenedVariable", _specificChestOpenedVariable)
        .Means("an achievement variable set when this chest opens");
    fields.Operation("Open", this, &TreasureChestEntity::Open);
}

void TreasureChestEntity::Validate(Validator& validator) const {
    validator.Require(!_id.empty() && _animation, "a chest needs an _id and an _animation");
}

void TreasureChestEntity::OnBegin() {
    const Ref<DataManager> data = DataManager::Instance();
    opened = data && Contains(data->playerData.openedChests, _id);
    if (opened) {
        // The largest int lies past the end of any animation, which asks for the last frame
        // without knowing how many there are.
        _animation->SetFrame(std::numeric_limits<int>::max());
        RestoreDrops();
    }
}

void TreasureChestEntity::RestoreDrops() {
    std::vector<ChestDropInfo>& records = DropsOnGround();
    // The step is taken by hand because erase already returns the record after the erased one; a
    // further increment would skip it.
    for (auto record = records.begin(); record != records.end();) {
        if (record->chestId != _id) {
            ++record;
            continue;
        }
        const Ref<ItemDrop> kind = FindItemDrop(record->itemDropName);
        if (!kind) {
            // The content has changed since, and the chest no longer gives it.
            Log::Warning("TreasureChestEntity: chest {} gives no {}.", _id, record->itemDropName);
            record = records.erase(record);
            continue;
        }
        const Vec3 place(record->GetPosition(), Owner().Position().z);
        // The record holds only x and y, so the depth comes from the chest. The drop is not
        // launched: it counts as settled from the start, and its landing spot is the place it was
        // made at, which matches the record when it is picked up.
        const Ref<SceneObject> object = Instantiate(kind->GetTemplate(), place, FromEuler({}));
        if (const Ref<ItemDropEntity> drop = object->GetComponent<ItemDropEntity>()) {
            // The drop's OnBegin takes the picture from this data. Watch is not used here, as it
            // would add a second record for the same drop.
            drop->SetItemData(kind);
            drop->onPickedUp.Add(this, &TreasureChestEntity::OnDropPickedUp);
        }
        ++record;
    }
}

Ref<ItemDrop> TreasureChestEntity::FindItemDrop(std::string_view name) const {
    for (const Ref<EntityItemDrops>& loot : {_coinLoot, _otherLoot}) {
        if (!loot)
            continue;
        for (const EntityItemDrops::PossibleDrop& possible : loot->PossibleDrops()) {
            // Records know a kind by name alone, so renaming an item drop loses those on the
            // ground. Where both loots have the name, the coin loot's entry wins.
            if (possible.GetItemDrop() && possible.GetItemDrop()->Name() == name)
                return possible.GetItemDrop();
        }
    }
    return nullptr;
}

void TreasureChestEntity::Watch(const Ref<ItemDropEntity>& drop) {
    // A launch picks its landing spot before the flight begins, so the record can be written while
    // the drop is still in the air.
    const Vec2 spot = drop->LandingSpot();
    DropsOnGround().push_back({_id, drop->ItemData()->Name(), {spot.x, spot.y}});
    drop->onPickedUp.Add(this, &TreasureChestEntity::OnDropPickedUp);
}

void TreasureChestEntity::OnDropPickedUp(Ref<ItemDropEntity> drop) {
    // Of the records of its kind, the one nearest to where it lies.
    std::vector<ChestDropInfo>& records = DropsOnGround();
    const auto distance = [this, &drop](const ChestDropInfo& record) {
        return record.chestId == _id && record.itemDropName == drop->ItemData()->Name()
                   ? Distance(record.GetPosition(), drop->LandingSpot())
                   : std::numeric_limits<float>::infinity();
    };
    // Records of other chests or kinds count as infinitely far, and the check below keeps them
    // from being erased when nothing matches. With records at (0, 0) and (3, 4) and a drop of that
    // kind at (3, 4), the distances are 5 and 0, and the second goes.
    const auto nearest = std::ranges::min_element(records, {}, distance);
    if (nearest != records.end() && distance(*nearest) < std::numeric_limits<float>::infinity())
        records.erase(nearest);
}

void TreasureChestEntity::Open() {
    // Marks the chest open and reads the old value in one step, so a second call gives no more
    // loot and adds no second id below.
    if (std::exchange(opened, true))
        return;
    _animation->Play(_animation->startingAnimation);
    AudioManager::Instance()->Play("sfx-mayoritemreceived");
    for (const Ref<EntityItemDrops>& loot : {_coinLoot, _otherLoot}) {
        if (!loot)
            continue;
        for (const Ref<ItemDropEntity>& drop : loot->DropLoot()) {
            // A drop without data has no name to be recorded under, and OnDropPickedUp reads that
            // name.
            if (drop->ItemData())
                Watch(drop);
        }
    }
    DataManager::Instance()->playerData.openedChests.push_back(_id);
    if (_chestsOpenedVariable)
        _chestsOpenedVariable->IncrementValue(1);
    if (_specificChestOpenedVariable)
        _specificChestOpenedVariable->SetValue(true);
}

}
