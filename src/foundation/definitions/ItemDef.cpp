/*
 * Binds each kind of item to its names in data, checks that a collectable has texts, and counts
 * found cards towards achievements. Each derived Describe calls the one of ItemDef first, so all
 * kinds share the same basic fields.
 */
#include "foundation/definitions/ItemDef.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/render/Sprite.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/definitions/RewardDef.h"
#include "minigames/framework/MinigameDef.h"
#include "services/achievements/AchievementVariable.h"

namespace Brindlecove {

using namespace Engine;

void ItemDef::Describe(Fields& fields) {
    fields("id", id);
    fields("displayName", displayName);
    fields("description", description);
    fields("maxStackSize", maxStackSize);
    fields("icon", icon);
    fields("instanceTemplate", instanceTemplate);
}

void DeployableItemDef::Describe(Fields& fields) {
    ItemDef::Describe(fields);
    fields("gridSize", gridSize);
    fields("minigameDef", minigameDef);
    fields("minigameConfig", minigameConfig);
    fields("voiceOver", voiceOver);
    fields("longDescription", longDescription);
    fields("interactionType", interactionType);
}

void CollectableItemDef::Describe(Fields& fields) {
    ItemDef::Describe(fields);
    fields("_sprites", _sprites);
    fields("_descriptions", _descriptions);
    fields("_reward", _reward);
}

// Looks only at whether the list has an entry; the pictures and the reward are not checked here.
void CollectableItemDef::Validate(Validator& validator) const {
    // The page of a piece just found shows one of them.
    validator.Require(!_descriptions.empty(), "a collectable needs a text for its pieces");
}

void CollectableCardDef::Describe(Fields& fields) {
    ItemDef::Describe(fields);
    fields("_front", _front);
    fields("_back", _back);
    fields("_text", _text);
    fields("_level", _level);
    fields("_allCardsVariable", _allCardsVariable);
    fields("_specificCardVariable", _specificCardVariable);
}

void CollectableCardDef::ApplyAchievements() const {
    // This variable grows by one at each call, so a second call for the same card would count it
    // twice, while the card's own variable below is set to 1 and stays there. Either may be left
    // unset in the data.
    if (_allCardsVariable)
        _allCardsVariable->IncrementValue(1);
    if (_specificCardVariable)
        _specificCardVariable->SetValue(1);
}

}
