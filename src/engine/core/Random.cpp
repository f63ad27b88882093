/*
 * Steps a 64-bit state into repeatable draws and shapes them into ranges and points; the free
 * functions share the current runtime's generator, so their results depend on call order.
 */
#include "engine/core/Random.h"

#include "engine/core/Runtime.h"

namespace Brindlecove::Engine {

std::uint64_t RandomGenerator::Next() {
    // SplitMix64.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomGenerator::Range(int low, int high) {
    if (high <= low)
        return low;
    // Widened first, since the span can exceed an int. From 3 to 7 it is 4, and a draw of 10 gives
    // 3 + 2 = 5.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Range(float low, float high) {
    constexpr std::uint64_t steps = (1 << 24) - 1;
    return std::lerp(low, high, static_cast<float>(Next() & steps) / static_cast<float>(steps));
}

namespace Random {

int Range(int low, int high) {
    return Runtime::Current().random.Range(low, high);
}
float Range(float low, float high) {
    return Runtime::Current().random.Range(low, high);
}
float Value() {
    return Runtime::Current().random.Value();
}

Vec2 InsideUnitCircle() {
    const Vec2 direction = DirectionOf(Range(0.f, 360.f));
    // The root spreads points evenly by area: a value of 0.25 gives radius 0.5, whose disc is a
    // quarter of the circle.
    return direction * std::sqrt(Value());
}

Vec3 OnUnitSphere() {
    const float z = Range(-1.f, 1.f);
    return {DirectionOf(Range(0.f, 360.f)) * std::sqrt(1 - z * z), z};
}

RandomGenerator NewGenerator() {
    return RandomGenerator(Runtime::Current().random.Next());
}

}

}
