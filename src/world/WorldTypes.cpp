/*
 * Enters the world's component types in the registry that the caller passes in, along with the set
 * of names that effects can have. Nothing is kept here, and no component is created.
 */
#include "app/GameTypes.h"
#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"
#include "world/drone/DeliveryDrone.h"
#include "world/effects/FX.h"
#include "world/effects/FXManager.h"
#include "world/effects/FXSpawner.h"
#include "world/effects/FireLightSource.h"
#include "world/effects/Gib.h"
#include "world/effects/Rotator.h"
#include "world/hub/TimeLabPropTrigger.h"
#include "world/loot/CurrencyDropEntity.h"
#include "world/loot/EntityItemDrops.h"
#include "world/loot/ItemDrop.h"
#include "world/loot/PrizeDropEntities.h"
#include "world/loot/TreasureChestEntity.h"
#include "world/props/BreakableProp.h"
#include "world/props/Lever.h"
#include "world/props/PushableProp.h"
#include "world/props/QuestAutolockDoor.h"
#include "world/props/WorldStateProp.h"
#include "world/sandbox/SandboxArea.h"
#include "world/sandbox/SandboxProp.h"
#include "world/traps/TimedTrap.h"

namespace Brindlecove {

void RegisterWorldTypes(Engine::TypeRegistry& types) {
    // In the order of the folders.
    types.Add<FireLightSource, FX, FXManager, FXSpawner, Gib, Rotator>();
    types.Add<TimeLabPropTrigger, SandboxArea, SandboxMinigameTrigger, SandboxProp>();
    // Given as a function, so the names are read from the folder when it is called and need no
    // list to be kept up here.
    types.AddNameSet("effect", [] { return Engine::Content::NamesIn("Resources/fx"); });
    types.Add<DeliveryDrone, TimedTrap>();
    types.Add<CardDrop, CollectableDrop, CurrencyDrop, StatUpgradeDrop, EntityItemDrops, TreasureChestEntity>();
    types.Add<CardDropEntity, CollectableDropEntity, CurrencyDropEntity, StatUpgradeDropEntity>();
    // Door has no header of its own among the includes above; its declaration arrives through
    // another of them, as SandboxMinigameTrigger's does.
    types.Add<BreakableProp, Door, Lever, PushableProp, QuestAutolockDoor, WorldStateProp>();
}

}
