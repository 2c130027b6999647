#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace eng::test {
namespace {

// The zero-allocation tests here mean something only if the replaced operator new is linked
// in and counts.
TEST(AllocationCounterTest, CountsOperatorNewOnlyWhileCounting) {
    std::vector<std::unique_ptr<int>> kept; // holds the allocations so none can be elided
    kept.reserve(4);
    const long long counted = countAllocations([&] {
        kept.push_back(std::make_unique<int>(1));
        kept.push_back(std::make_unique<int>(2));
    });
    EXPECT_EQ(counted, 2);

    const long long before = allocations.load();
    kept.push_back(std::make_unique<int>(3));
    EXPECT_EQ(allocations.load(), before) << "nothing counted outside countAllocations";
}

} // namespace
} // namespace eng::test
