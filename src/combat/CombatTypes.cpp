#include "app/GameTypes.h"
#include "combat/ai/CombatAIAgent.h"
#include "combat/damage/DamageOnCollision.h"
#include "combat/damage/DamageTrigger.h"
#include "combat/damage/Projectile.h"
#include "combat/damage/Targeting.h"
#include "engine/content/TypeRegistry.h"

namespace Brindlecove {

void RegisterCombatTypes(Engine::TypeRegistry& types) {
    // In the order of the folders.
    types.Add<CombatAIAgent>();
    types.Add<DamageOnCollision, DamageTrigger, Projectile, Targeting>();
}

}
