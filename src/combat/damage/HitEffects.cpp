#include "combat/damage/HitEffects.h"

#include "characters/entities/Entity.h"
#include "engine/Engine.h"
#include "world/effects/FXManager.h"

namespace Brindlecove {

using namespace Engine;

void PlayHitEffect(std::string_view effectName, const Entity& entity) {
    constexpr float scatter = 1;
    if (!effectName.empty())
        FXManager::Instance()->CreateEffect(effectName, entity.Owner().Position(), scatter, scatter);
}

void SpawnEffectTemplate(const Ref<Template>& effect, Vec3 position) {
    if (effect)
        Instantiate(effect, position, FromEuler(Vec3(0)));
}

}
