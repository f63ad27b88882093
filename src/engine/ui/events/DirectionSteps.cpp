/*
 * Reduces the held vector to one of four directions or none, then times the steps from how long
 * that direction lasts. `Take` has to run each frame with the elapsed time, since it compares with
 * the direction kept from the call before.
 */
#include "engine/ui/events/DirectionSteps.h"

#include <utility>

namespace Brindlecove::Engine {

namespace {

constexpr float firstRepeatDelay = 0.45f;
constexpr float repeatInterval = 0.12f;
// A direction is let go later than it is taken, so that a trembling stick does not step twice.
constexpr float stickTakesDirection = 0.5f;
constexpr float stickKeepsDirection = 0.35f;
constexpr float turnMargin = 0.15f;

Vec2 DirectionOfStick(Vec2 stick, Vec2 present) {
    const Vec2 reach = glm::abs(stick);
    const float strongest = std::max(reach.x, reach.y);
    // The present direction holds until the other axis leads by the margin: going right, (0.6,
    // 0.7) stays right as 0.6 > 0.55, while (0.5, 0.7) turns up. With no present direction the
    // product is 0, so this never applies.
    if (glm::dot(stick, present) > std::max(stickKeepsDirection, strongest - turnMargin))
        return present;
    if (strongest < stickTakesDirection)
        return Vec2(0);
    return reach.x > reach.y ? Vec2(glm::sign(stick.x), 0) : Vec2(0, glm::sign(stick.y));
}

}

Vec2 DirectionSteps::Take(Vec2 held, float delta) {
    const Vec2 direction = DirectionOfStick(held, heldDirection);
    const bool isNew = std::exchange(heldDirection, direction) != direction;
    timeToRepeat -= delta;
    if (direction == Vec2(0) || (!isNew && timeToRepeat > 0))
        return Vec2(0);
    // A direction held from time 0 steps at about 0, 0.45, 0.57 and 0.69 seconds; a turn steps at
    // once and starts the long delay again.
    timeToRepeat = isNew ? firstRepeatDelay : repeatInterval;
    return direction;
}

void DirectionSteps::Reset() {
    heldDirection = Vec2(0);
    timeToRepeat = 0;
}

}
