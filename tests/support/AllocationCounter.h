#pragma once

#include <atomic>

namespace eng::test {

// Heap allocations made while counting is on, for tests and benchmarks that hold a path to
// "nothing on the heap". A program that links the allocation_counter library has its global
// operator new and delete replaced (AllocationCounter.cpp) to count every operator new; other
// allocators (Bullet's hook) count theirs with noteAllocation(). The count is process-wide:
// allocations on any thread count while counting is on.
extern std::atomic<long long> allocations;
extern std::atomic<bool> countingAllocations;

// Counts one allocation while counting is on.
inline void noteAllocation() {
    if (countingAllocations.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
    }
}

// Allocations made while `work` runs.
template <class Work> long long countAllocations(Work&& work) {
    const long long before = allocations.load();
    countingAllocations = true;
    work();
    countingAllocations = false;
    return allocations.load() - before;
}

} // namespace eng::test
