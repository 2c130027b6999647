#pragma once

// Counts heap allocations made while counting is on. Include in exactly one source file of a
// benchmark program: it replaces the global operator new and delete.

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long long> allocations{0};
inline std::atomic<bool> counting{false};

// Allocations made by `work`.
template <class Work> long long countAllocations(Work&& work) {
    const long long before = allocations.load();
    counting = true;
    work();
    counting = false;
    return allocations.load() - before;
}

} // namespace bench

// GCC cannot see that these replacements pair malloc with free on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (bench::counting.load(std::memory_order_relaxed)) {
        bench::allocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

#pragma GCC diagnostic pop
