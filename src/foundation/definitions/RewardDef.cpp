#include "foundation/definitions/RewardDef.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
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

}
