#pragma once

#include <vector>

namespace Brindlecove {

/// Draws again and again until a value is accepted, and returns it. When nothing acceptable is left to draw, it gives
/// up and returns the last one, so that a faulty configuration cannot hang the game.
template <class Draw, class Test>
auto DrawUntil(Draw draw, Test accept) {
    constexpr int maxDraws = 10'000;
    auto value = draw();
    for (int draws = 1; draws < maxDraws && !accept(value); ++draws)
        value = draw();
    return value;
}

/// The numbers below `count` in a random order, which a generator of its own decides: each number gets a random key,
/// and the keys are sorted.
std::vector<int> ShuffledOrder(int count);

}
