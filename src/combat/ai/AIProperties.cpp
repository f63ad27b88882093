/*
 * Binds an enemy's fight settings to their keys; the combat agent sums the three weights once,
 * when it begins, so later changes miss that total.
 */
#include "combat/ai/AIProperties.h"

#include "engine/Engine.h"

namespace Brindlecove {

using namespace Engine;

void AIProperties::Describe(Fields& fields) {
    fields("surroundDistance", surroundDistance);
    fields("attackDistance", attackDistance);
    fields("angleDeltaAroundOrbit", angleDeltaAroundOrbit);
    fields("cooldownMin", cooldownMin);
    fields("cooldownMax", cooldownMax);
    fields("attackWeight", attackWeight);
    fields("moveWeight", moveWeight);
    fields("inactionWeight", inactionWeight);
}

}
