#pragma once

#include "engine/core/Math.h"

namespace Brindlecove::Engine {

/// Turns a held stick, d-pad or keys into single steps in the four directions, as a menu takes them: one step at once,
/// and more while the direction is held. A trembling stick does not step twice.
class DirectionSteps {
public:
    /// The direction of the step to take in this frame, or none.
    Vec2 Take(Vec2 held, float delta);
    /// Forgets the held direction, so that the next one steps at once.
    void Reset();

private:
    Vec2 heldDirection{0};
    float timeToRepeat = 0;
};

}
