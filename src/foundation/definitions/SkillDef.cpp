/*
 * Names a skill's fields for the asset system and checks the finished asset for mistakes in its id
 * and behaviour name.
 */
#include "foundation/definitions/SkillDef.h"

#include "combat/skills/Skill.h"
#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/render/Sprite.h"

namespace Brindlecove {

using namespace Engine;

void SkillDef::Describe(Fields& fields) {
    fields("id", id);
    fields("displayName", displayName);
    fields("description", description);
    fields("icon", icon);
    fields("iconActive", iconActive);
    fields("skillBehaviourName", skillBehaviourName);
    fields("useCooldown", useCooldown);
    fields("skillType", skillType);
}

void SkillDef::Validate(Validator& validator) const {
    // Unlocks go by asset name, as in RewardDef::Redeem, so a differing id would give one skill
    // two names.
    validator.Require(id == Name(), "a skill's id must equal its asset name");
    validator.Require(Skill::Create(skillBehaviourName) != nullptr, "skillBehaviourName names no kind of skill");
}

}
