#include "foundation/scenes/TransitionTriggerArea.h"

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "foundation/scenes/SceneManager.h"

namespace Brindlecove {

using namespace Engine;

void TransitionTriggerArea::OnAreaEntered(Collider2D& other) {
    const Ref<Character> visitor = other.GetComponent<Character>();
    if (isLocked || isTemporarilyLocked || !visitor || visitor != EntityManager::Instance()->playerCharacter)
        return;
    isLocked = true;
    SceneManager::Instance()->GoToRegion(transitionDef.targetRegion, transitionDef.targetSpawnPointName);
}

}
