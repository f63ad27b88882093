/*
 * Thin helpers that place effects: the named ones go through FXManager, the template one is
 * instantiated directly.
 */
#include "combat/damage/HitEffects.h"

#include "characters/entities/Entity.h"
#include "engine/Engine.h"
#include "world/effects/FXManager.h"

namespace Brindlecove {

using namespace Engine;

void PlayHitEffect(std::string_view effectName, const Entity& entity) {
    constexpr float scatter = 1;
    // The filter for empty names sits here, so callers can pass an unset field straight on.
    if (!effectName.empty())
        FXManager::Instance()->CreateEffect(effectName, entity.Owner().Position(), scatter, scatter);
}

void PlayBlast(std::string_view effectName, Vec3 center, int count, float scatter) {
    constexpr int inFront = 999;
    // A count of 0 or less plays nothing. An empty name is not filtered here.
    for (int index = 0; index < count; ++index)
        FXManager::Instance()->CreateEffect(effectName, center, scatter, scatter, SortingLayer::Named("Default"),
                                            inFront);
}

void SpawnEffectTemplate(const Ref<Template>& effect, Vec3 position) {
    if (effect)
        Instantiate(effect, position, FromEuler(Vec3(0)));
}

}
