#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace Brindlecove::Engine {
class Template;
}

namespace Brindlecove {

class Entity;

/// Plays the named effect near an entity that was hit; an empty name plays nothing.
void PlayHitEffect(std::string_view effectName, const Entity& entity);

/// Plays the named effect several times around a point, in front of whatever stands there.
void PlayBlast(std::string_view effectName, Engine::Vec3 center, int count, float scatter);

/// Copies an effect's template to a position, unrotated; none does nothing.
void SpawnEffectTemplate(const Engine::Ref<Engine::Template>& effect, Engine::Vec3 position);

}
