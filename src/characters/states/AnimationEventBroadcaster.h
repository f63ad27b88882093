#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Brindlecove {

/// Passes the tags that a rig's clips call out ("attack", "push", "ropelure") on to the character and its skills.
class AnimationEventBroadcaster : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void AnimationEvent(const std::string& tag) { onAnimationEvent.Raise(tag); }

    Engine::Event<const std::string&> onAnimationEvent;
};

}
