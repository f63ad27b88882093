/*
 * Advances the registered animators by the frame's time on each OnAnimate, and registers the
 * animation types. The list is kept steady during that pass, so animators may come and go
 * meanwhile.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SpriteSkin.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Brindlecove::Engine {

void AnimationSystem::Add(Animator& animator) {
    animators.emplace_back(animator);
}

void AnimationSystem::Remove(const Animator& animator) {
    // Only empties the entry, so the indices in OnAnimate stay valid during a pass; the next
    // OnAnimate clears it out.
    if (const int index = IndexOf(animators, &animator); index >= 0)
        animators[index] = nullptr;
}

void AnimationSystem::OnAnimate() {
    RemoveNone(animators);
    const float seconds = Time::Delta();
    // The count is fixed beforehand, so an animator added meanwhile waits for the next pass, and
    // indexing survives a growing vector.
    for (int index = 0, count = Count(animators); index < count; ++index) {
        if (Animator* animator = animators[index].Get())
            Guarded(*animator, "Advance", [&] { animator->Advance(seconds); });
    }
}

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationClip, Animator, AnimatorController, AnimatorOverrideController, SpriteSkin>();
}

}
