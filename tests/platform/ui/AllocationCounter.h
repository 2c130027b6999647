#pragma once

#include <atomic>

namespace eng::test {

// Heap allocations counted while counting is on; AllocationCounter.cpp replaces the global
// operator new of the ui test program.
inline std::atomic<long long> allocations{0};
inline std::atomic<bool> countingAllocations{false};

template <class Work> long long countAllocations(Work&& work) {
    const long long before = allocations.load();
    countingAllocations = true;
    work();
    countingAllocations = false;
    return allocations.load() - before;
}

} // namespace eng::test
