#include "app/GameTypes.h"
#include "characters/EntityManager.h"
#include "characters/PartyController.h"
#include "characters/animation/FrameAnimation.h"
#include "characters/animation/Tween2DGroup.h"
#include "characters/movement/AStarGrid.h"
#include "characters/movement/AStarPathfinding.h"
#include "characters/movement/PathfindingObstacle.h"
#include "characters/outfits/CharacterMapResolver.h"
#include "characters/states/AnimationEventBroadcaster.h"
#include "characters/states/AnimationGenericEvents.h"
#include "characters/states/CharacterAnimatorSetup.h"
#include "characters/states/CharacterStateDef.h"
#include "characters/states/CharacterStateResolver.h"
#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"

namespace Brindlecove {

void RegisterCharacterTypes(Engine::TypeRegistry& types) {
    // In the order of the folders.
    types.Add<EntityManager, PartyController>();
    types.Add<FrameAnimation, Tween2D, Tween2DGroup>();
    types.Add<AStarGrid, AStarPathfinding, PathfindingObstacle>();
    types.Add<CharacterMapResolver>();
    types.Add<AnimationEventBroadcaster, AnimationGenericEvents, CharacterAnimatorSetup, CharacterStateDef,
              CharacterStateResolver>();
    types.AddNameSet("character state", [] { return Engine::Content::NamesIn("Resources/CharacterStates"); });
}

}
