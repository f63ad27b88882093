/*
 * Tells the asset system how a reward's fields are named and pays the reward out. Redeem looks at
 * the type and hands over just the matching reference: an upgrade to the player's StatUpgrades
 * component, a map name to the saved player data, or a skill to both the unlock record and the
 * character.
 */
#include "foundation/definitions/RewardDef.h"

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "combat/upgrades/StatUpgrades.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/CharacterMapDef.h"
#include "foundation/definitions/SkillDef.h"
#include "foundation/definitions/StatUpgrade.h"

namespace Brindlecove {

using namespace Engine;

void RewardDef::Describe(Fields& fields) {
    fields("_type", _type);
    fields("_sprite", _sprite);
    fields("_description", _description);
    fields("_statUpgrade", _statUpgrade);
    fields("_characterMap", _characterMap);
    fields("_skill", _skill);
}

void RewardDef::Redeem() const {
    DataManager& data = *DataManager::Instance();
    const Ref<Character> player = EntityManager::Instance()->playerCharacter;
    switch (_type) {
    case Types::StatUpgrade:
        // Without a player, the component or an upgrade, this case grants nothing.
        if (const Ref<StatUpgrades> upgrades = player ? player->GetComponent<StatUpgrades>() : nullptr;
            upgrades && _statUpgrade)
            upgrades->AddNewStatUpgrade(_statUpgrade);
        break;
    case Types::Cosmetic:
        if (_characterMap)
            data.playerData.unlockedCharacterMaps.push_back(ToLower(_characterMap->Name()));
        break;
    case Types::Skill:
        // The order matters: the unlock is recorded even when there is no player, and the
        // character gets the skill only if SetSkillUnlocked returned true.
        if (_skill && data.SetSkillUnlocked(_skill->Name()) && player)
            player->AddSkill(_skill);
        break;
    }
}

}
