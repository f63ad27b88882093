/*
 * Sends the player to the target region on entry, and answers on request whether a character
 * overlaps the area.
 */
#include "foundation/scenes/TransitionTriggerArea.h"

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "foundation/scenes/SceneManager.h"

namespace Brindlecove {

using namespace Engine;

void TransitionTriggerArea::OnAreaEntered(Collider2D& other) {
    const Ref<Character> visitor = other.GetComponent<Character>();
    if (isLocked || isTemporarilyLocked || !visitor || visitor != EntityManager::Instance()->playerCharacter)
        return;
    // Set before the journey starts, so that a second entry is turned away by the check above
    // instead of starting another one.
    isLocked = true;
    SceneManager::Instance()->GoToRegion(transitionDef.targetRegion, transitionDef.targetSpawnPointName);
}

bool TransitionTriggerArea::Holds(const Character& character) const {
    const Ref<Collider2D> area = GetComponent<Collider2D>();
    if (!area)
        return false;
    // Asks the physics directly, so the answer doesn't depend on enter or exit events.
    for (const Ref<Collider2D>& other : Physics::OverlapCollider(*area)) {
        if (other->GetComponent<Character>() == &character)
            return true;
    }
    return false;
}

}
