/*
 * Keeps a smashed prop away by a record of its scene, time and place in the EntityManager.
 * DeathEffect writes the record, and OnCreated looks for it when the prop is made again, then
 * either erases it or destroys the prop.
 */
#include "world/props/BreakableProp.h"

#include "characters/EntityManager.h"
#include "combat/damage/HitEffects.h"
#include "engine/Engine.h"
#include "foundation/scenes/SceneManager.h"
#include "world/effects/FXManager.h"

namespace Brindlecove {

using namespace Engine;

void BreakableProp::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields("onDestroyedEffectTemplate", onDestroyedEffectTemplate).Means("the effect where it breaks");
    fields("onDestroyedEffectTemplateName", onDestroyedEffectTemplateName, "effect")
        .Means("the same effect, by its name in `Resources/fx`, when no template is given");
}

void BreakableProp::OnCreated() {
    entityGroup = "breakableProps";
    if (!EntityManager::Instance())
        return;

    std::vector<BreakablePropStateInfo>& records = EntityManager::Instance()->breakablePropStates;
    // Places are compared in whole units, which absorbs small float differences. Props of one
    // scene therefore need places that round apart: 1.8 and 2.2 both give 2.
    const auto record = std::ranges::find_if(records, [this](const BreakablePropStateInfo& candidate) {
        return candidate.worldPosition == RoundedPosition() &&
               candidate.sceneName == SceneManager::Instance()->GetCurrentSceneName();
    });
    if (record == records.end())
        return;
    // The search takes the first match, so an expired record left in the list would hide the newer
    // one written when the prop is smashed again.
    if (record->ShouldRespawn())
        records.erase(record);
    else
        DestroyNow(Owner());
}

void BreakableProp::DeathEffect() {
    SpawnEffectTemplate(onDestroyedEffectTemplate, Owner().Position());
    if (!onDestroyedEffectTemplateName.empty())
        FXManager::Instance()->CreateEffect(onDestroyedEffectTemplateName, Owner().Position());
    EntityManager::Instance()->breakablePropStates.push_back(
        {SceneManager::Instance()->GetCurrentSceneName(), Time::Now(), RoundedPosition()});
    Entity::DeathEffect();
}

Vec3i BreakableProp::RoundedPosition() const {
    const Vec3 position = Owner().Position();
    return {RoundToInt(position.x), RoundToInt(position.y), RoundToInt(position.z)};
}

}
