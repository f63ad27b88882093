/*
 * Enters the character module's types into the engine's type registry, along with a named set of
 * the character states.
 */
#include "app/GameTypes.h"
#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/PartyController.h"
#include "characters/animation/FrameAnimation.h"
#include "characters/animation/Tween2DGroup.h"
#include "characters/camera/CameraController2D.h"
#include "characters/camera/CombatCameraCollider.h"
#include "characters/camera/IgnoreCameraScale.h"
#include "characters/camera/Pin.h"
#include "characters/entities/Character.h"
#include "characters/entities/EntityStats.h"
#include "characters/movement/AStarGrid.h"
#include "characters/movement/AStarPathfinding.h"
#include "characters/movement/MobileObject.h"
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

// Nothing here finds types by itself, so a new one has to be added to these lists by hand. Types
// that code attaches while the game runs go through AddMadeByCode rather than Add; EntityManager,
// for one, adds IgnoreCameraScale to a rig on request.
void RegisterCharacterTypes(Engine::TypeRegistry& types) {
    types.Add<CharacterInputManager>();
    // In the order of the folders.
    types.Add<EntityManager, PartyController>();
    types.Add<FrameAnimation, Tween2D, Tween2DGroup>();
    types.Add<CameraController2D, CombatCameraCollider>();
    // The entity manager scales the rigs it is asked to, and the dialogue pins its portrait under the interface.
    types.AddMadeByCode<IgnoreCameraScale, Pin>();
    types.Add<Character, EntityStats>();
    types.Add<AStarGrid, AStarPathfinding, MobileObject, PathfindingObstacle>();
    types.Add<CharacterMapResolver>();
    types.Add<AnimationEventBroadcaster, AnimationGenericEvents, CharacterAnimatorSetup, CharacterStateDef,
              CharacterStateResolver>();
    // The names come from what lies in the folder, so a new state needs no change here. They are
    // passed as a function, not as a finished list, which leaves it to the registry when the
    // folder is read.
    types.AddNameSet("character state", [] { return Engine::Content::NamesIn("Resources/CharacterStates"); });
}

}
