/*
 * Sorts the numbers from 0 by random keys: if 0, 1 and 2 draw the keys 7, 2 and 5, the order is 1,
 * 2, 0. A count of 0 gives an empty order.
 */
#include "minigames/framework/Draws.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace Brindlecove {

std::vector<int> ShuffledOrder(int count) {
    Engine::RandomGenerator generator = Engine::Random::NewGenerator();
    std::vector<int> keys(count);
    std::ranges::generate(keys, [&] { return generator.Range(0, std::numeric_limits<int>::max()); });
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    // Of two equal keys, the earlier number comes first.
    std::ranges::stable_sort(order, {}, [&](int entry) { return keys[entry]; });
    return order;
}

}
