#include "world/loot/TreasureChestEntity.h"

#include "characters/animation/FrameAnimation.h"
#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "services/achievements/AchievementVariable.h"
#include "world/loot/EntityItemDrops.h"

#include <limits>

namespace Brindlecove {

using namespace Engine;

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
    if (opened)
        _animation->SetFrame(std::numeric_limits<int>::max());
}

void TreasureChestEntity::Open() {
    if (std::exchange(opened, true))
        return;
    _animation->Play(_animation->startingAnimation);
    AudioManager::Instance()->Play("sfx-mayoritemreceived");
    for (const Ref<EntityItemDrops>& loot : {_coinLoot, _otherLoot}) {
        if (loot)
            loot->DropLoot();
    }
    DataManager::Instance()->playerData.openedChests.push_back(_id);
    if (_chestsOpenedVariable)
        _chestsOpenedVariable->IncrementValue(1);
    if (_specificChestOpenedVariable)
        _specificChestOpenedVariable->SetValue(true);
}

}
