/*
 * Builds skills from the class names that definitions carry, and gives them to the character.
 * AddSkill refuses a duplicate, has Skill::Create make the component, and hands it to the owner
 * before setting it up and announcing it.
 */
#include "combat/skills/Skill.h"

#include "characters/entities/Character.h"
#include "combat/skills/CoinMagnetSkill.h"
#include "combat/skills/GravityGunSkill.h"
#include "combat/skills/HoverboardSkill.h"
#include "combat/skills/ModifierSkills.h"
#include "combat/skills/RopeSnareSkill.h"
#include "engine/Engine.h"

namespace Brindlecove {

using namespace Engine;

namespace {

template <class Kind, class... Others>
std::unique_ptr<Skill> CreateKindNamed(std::string_view name) {
    if (name == typeName<Kind>)
        return std::make_unique<Kind>();
    if constexpr (sizeof...(Others) > 0)
        return CreateKindNamed<Others...>(name);
    else
        return nullptr;
}

}

std::unique_ptr<Skill> Skill::Create(std::string_view behaviourName) {
    // A kind missing from this list cannot be created by name: the search ends in null, and
    // AddSkill then adds nothing.
    return CreateKindNamed<CoinMagnetSkill, CoinMagnetUpgradeSkill, GoldMagnetSkill, GravityGunSkill, HoverboardSkill,
                           HoverboardUpgradeSkill, NanoBlasterSkill, RopeLureSkill, RopeSnareSkill>(behaviourName);
}

void Character::AddSkill(const Ref<SkillDef>& def) {
    // A saved game may name a skill that no longer exists.
    if (!def || FirstWhere(skills, [&](const Ref<Skill>& skill) { return skill->def == def; }))
        return;
    std::unique_ptr<Skill> created = Skill::Create(def->skillBehaviourName);
    if (!created)
        return;

    // Taken before the move, which leaves created empty.
    const Ref<Skill> skill = created.get();
    Owner().AddComponent(std::move(created));
    // Sets the def that the duplicate check above compares, so it comes before the skill joins the
    // list.
    skill->Initialize(def);
    skills.push_back(skill);
    onSkillAdded.Raise();
}

}
