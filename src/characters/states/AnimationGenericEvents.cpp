/*
 * Registers the three operations under fixed names; events refer to these strings, so they have to
 * stay the same when a method is renamed.
 */
#include "characters/states/AnimationGenericEvents.h"

#include "engine/Engine.h"

namespace Brindlecove {

void AnimationGenericEvents::Describe(Engine::Fields& fields) {
    fields.Operation("EnableObject", this, &AnimationGenericEvents::EnableObject);
    fields.Operation("DisableObject", this, &AnimationGenericEvents::DisableObject);
    fields.Operation("Destroy", this, &AnimationGenericEvents::Destroy);
}

void AnimationGenericEvents::Destroy() {
    Engine::Destroy(Owner());
}

}
