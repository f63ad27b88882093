#pragma once

namespace Brindlecove::Engine {
class Fields;
}

namespace Brindlecove {

/// How a kind of enemy behaves in a fight.
struct AIProperties {
    void Describe(Engine::Fields& fields);

    /// The radius of the ring on which it waits around the player.
    float surroundDistance = 2;
    float attackDistance = 0.5f;
    /// The window, around its present bearing, in which it picks its next place on the ring.
    float angleDeltaAroundOrbit = 60;
    /// The wait between two choices.
    float cooldownMin = 0.5f;
    float cooldownMax = 1;
    float attackWeight = 1;
    float moveWeight = 2;
    float inactionWeight = 1;
};

}
