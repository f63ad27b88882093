/*
 * Adds the combat types to the registry that the caller passes in, with one call for each group.
 */
#include "app/GameTypes.h"
#include "combat/ai/CombatAIAgent.h"
#include "combat/ai/SplitOnDamageBehavior.h"
#include "combat/boss/BossArm.h"
#include "combat/boss/BossBody.h"
#include "combat/boss/BossProjectileRainAttack.h"
#include "combat/boss/BossPunchAttack.h"
#include "combat/boss/BossSummonAttack.h"
#include "combat/damage/DamageOnCollision.h"
#include "combat/damage/DamageTrigger.h"
#include "combat/damage/Projectile.h"
#include "combat/damage/Targeting.h"
#include "combat/skills/CoinMagnetSkill.h"
#include "combat/skills/RopeLureTie.h"
#include "combat/skills/RopeSnareSpot.h"
#include "combat/upgrades/StatUpgrades.h"
#include "engine/content/TypeRegistry.h"

namespace Brindlecove {

void RegisterCombatTypes(Engine::TypeRegistry& types) {
    // In the order of the folders.
    types.Add<BossArm, BossBody, BossProjectileRainAttack, BossPunchAttack, BossSummonAttack>();
    types.Add<CombatAIAgent>();
    types.Add<DamageOnCollision, DamageTrigger, Projectile, Targeting>();
    // No include is named after CoinMagnetTrigger or HookRopeSnare. They are declared through the
    // headers above, so one that seems to serve no registered type may still be needed.
    types.Add<CoinMagnetTrigger, HookRopeSnare, RopeLureTie, RopeSnareSpot>();
    types.Add<StatUpgrades>();
    // Comes from the same folder as CombatAIAgent, but from the nested Behaviors namespace.
    types.Add<Behaviors::SplitOnDamageBehavior>();
}

}
