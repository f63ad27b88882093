#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

class Character;

/// A prop that the gravity gun sends sliding. It damages what it hits on the way, and bounces off obstacles.
class PushableProp : public Engine::Component {
public:
    /// Makes the prop deal the pusher's damage until it comes to rest.
    void ActivateDamage(const Engine::Ref<Character>& pusher);

    float speed = 0;
    /// Speed lost in a second.
    float deaccel = 2;
    Engine::Vec2 direction{1, 1};
    /// Set by each push.
    bool shouldSetLastDirection = false;
};

}
