#pragma once

#include <cstddef>

namespace Brindlecove::Testing {

/// How often this thread has allocated with `new`, for benchmarks of code that must not.
std::size_t AllocationCount();

}
