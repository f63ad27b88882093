/*
 * Gives the object's Animator its controller on creation: the override when one is set, otherwise
 * the generic set.
 */
#include "characters/states/CharacterAnimatorSetup.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace Brindlecove {

using namespace Engine;

void CharacterAnimatorSetup::Initialize() {
    genericCharacterController = Resources::Load<AnimationSet>("GenericCharacterAnimator");
}

void CharacterAnimatorSetup::Describe(Fields& fields) {
    fields("overrideController", overrideController);
}

void CharacterAnimatorSetup::OnCreated() {
    // Runs before the choice below, so the generic set is loaded even for an object with an
    // override.
    if (!genericCharacterController)
        Initialize();
    const Ref<AnimationSet> variant = overrideController;
    GetComponent<Animator>()->SetController(variant ? variant : genericCharacterController);
}

}
