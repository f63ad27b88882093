/*
 * Registers AnimationEvent as an operation under its name, through which tags reach
 * onAnimationEvent.
 */
#include "characters/states/AnimationEventBroadcaster.h"

#include "engine/content/Fields.h"

namespace Brindlecove {

void AnimationEventBroadcaster::Describe(Engine::Fields& fields) {
    fields.Operation("AnimationEvent", this, &AnimationEventBroadcaster::AnimationEvent);
}

}
