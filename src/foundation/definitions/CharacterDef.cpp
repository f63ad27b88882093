/*
 * Binds the stats, templates, sounds and look of a character definition to their names in data,
 * and picks the rig that a character is built from.
 */
#include "foundation/definitions/CharacterDef.h"

#include "engine/Engine.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/CharacterMapDef.h"

namespace Brindlecove {

using namespace Engine;

void EntityDef::Describe(Fields& fields) {
    fields("health", health);
    fields("damage", damage);
    fields("defense", defense);
    fields("attackSpeed", attackSpeed);
    fields("moveSpeed", moveSpeed);
}

void CharacterDef::Describe(Fields& fields) {
    // The base comes first, so a character's data carries the stats under the same names.
    EntityDef::Describe(fields);
    fields("id", id);
    fields("displayName", displayName);
    fields("instanceTemplate", instanceTemplate);
    fields("rigTemplate", rigTemplate);
    fields("rigName", rigName, "rig");
    fields("rigScale", rigScale);
    fields("healthRegen", healthRegen);
    fields("regenCooldown", regenCooldown);
    fields("damagedGrunt", damagedGrunt, "sound");
    fields("deathGrunt", deathGrunt, "sound");
    fields("characterMaps", characterMaps);
    fields("attackTemplate", attackTemplate);
    fields("aiProperties", aiProperties);
}

Ref<Template> CharacterDef::GetRigTemplate() const {
    // The lookup runs on each call and its result is not kept, so a rig that becomes available
    // later is found by the next call. The data manager must exist by then, as its instance is
    // used unchecked.
    if (Ref<Template> rig = DataManager::Instance()->GetRigByName(rigName))
        return rig;
    Log::Error("Rig for characterdef {} is not available as downloaded content. Using its rig template instead.",
               Name());
    return rigTemplate;
}

}
