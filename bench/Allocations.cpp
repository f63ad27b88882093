/*
 * Replaces global new and delete with malloc and free, counting per thread; throwing new calls the
 * nothrow form, so it counts once.
 */
#include "Allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocationCount = 0;

}

std::size_t Brindlecove::Testing::AllocationCount() {
    return allocationCount;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocationCount;
    // malloc(0) may return null, which would pass for a failure.
    return std::malloc(std::max<std::size_t>(size, 1));
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
