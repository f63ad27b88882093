#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace Brindlecove::Engine {

/// A small generator whose draws are the same on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// From `low` up to, but without, `high`; `low` when the range is empty.
    int Range(int low, int high);
    /// From `low` to `high`, both included.
    float Range(float low, float high);
    float Value() { return Range(0.f, 1.f); }

private:
    std::uint64_t state;
};

/// The shared random source. All randomness of a run comes from its one seed.
namespace Random {

int Range(int low, int high);
float Range(float low, float high);
float Value();
Vec2 InsideUnitCircle();
Vec3 OnUnitSphere();

/// A generator of the caller's own, different each time and still decided by the run's seed.
RandomGenerator NewGenerator();

/// One entry of a list that is not empty.
template <class List>
auto& Pick(List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}

}

}
