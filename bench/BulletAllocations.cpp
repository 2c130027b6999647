/*
 * Makes Bullet allocate through malloc and free, noting each request before malloc runs, so failed
 * requests count too; releases are not counted.
 */
#include "BulletAllocations.h"

#include "support/AllocationCounter.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstdlib>

namespace bench {
namespace {

void* countedAllocate(std::size_t size) {
    eng::test::noteAllocation();
    return std::malloc(size);
}

void release(void* memory) {
    std::free(memory);
}

} // namespace

void countBulletAllocations() {
    btAlignedAllocSetCustom(countedAllocate, release);
}

} // namespace bench
