/*
 * Converts between angles in degrees and quaternions. The combined rotation turns about z first,
 * then x, then y, and `ToEuler` takes it apart in the same order, giving angles from 0 to below
 * 360: a z of -90 comes back as 270.
 */
#include "engine/core/Math.h"

namespace Brindlecove::Engine {

Quat AngleAxis(float angle, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0.f) ? Quat(1, 0, 0, 0) : glm::angleAxis(glm::radians(angle), unit);
}

Quat FromEuler(Vec3 angles) {
    const float halfRoll = glm::radians(angles.z) / 2;
    const Quat roll(std::cos(halfRoll), 0, 0, std::sin(halfRoll));
    if (angles.x == 0 && angles.y == 0)
        return roll;
    return AngleAxis(angles.y, {0, 1, 0}) * AngleAxis(angles.x, {1, 0, 0}) * roll;
}

Vec3 ToEuler(const Quat& rotation) {
    constexpr float gimbalLock = 0.99999f;
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where `asin` would give NaN.
    const float sinPitch = std::clamp(-m[2][1], -1.f, 1.f);
    // Within about 0.26 degrees of straight up or down, y and z turn about nearly the same axis.
    // The second case then puts the whole turn into y and leaves z at 0.
    Vec3 angles = std::abs(sinPitch) < gimbalLock
                      ? Vec3(std::asin(sinPitch), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]))
                      : Vec3(std::asin(sinPitch), std::atan2(-m[0][2], m[0][0]), 0);
    for (int axis = 0; axis < 3; ++axis) {
        // A tiny negative angle would round up to a full turn.
        const float wrapped = Repeat(glm::degrees(angles[axis]), 360.f);
        angles[axis] = wrapped < 360.f ? wrapped : 0.f;
    }
    return angles;
}

}
