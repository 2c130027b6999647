/*
 * Checks the point list of a LineRenderer: resizing within storage it already has must not
 * allocate, and a bad index must neither change a point nor flood the log.
 */
#include "platform/ui/LineRenderer.h"
#include "support/AllocationCounter.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace eng::test {
namespace {

class LineRendererTest : public SceneFixture, public ::testing::Test {};

TEST_F(LineRendererTest, ResizingAfterTheFirstGrowthDoesNotAllocate) {
    LineRenderer& sling = addObjectWith<LineRenderer>("sling");
    // Growing to the largest size before counting starts keeps the one expected allocation out of
    // the count.
    sling.setPositionCount(8);
    for (int i = 0; i < 8; ++i) {
        sling.setPosition(i, Vec3(static_cast<float>(i), 1.f, 2.f));
    }
    EXPECT_EQ(sling.getPosition(7), Vec3(7.f, 1.f, 2.f));

    const long long allocations = countAllocations([&] {
        for (int frame = 0; frame < 50; ++frame) {
            // Even passes shrink to 2 and odd ones grow to 8, so the last pass, 49, leaves 8.
            // Shrinking drops point 5, which is why it later reads as the origin and not as (5, 1,
            // 2).
            sling.setPositionCount(frame % 2 == 0 ? 2 : 8);
            sling.setPosition(1, Vec3(0.f, static_cast<float>(frame), 0.f));
        }
    });
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(sling.positionCount(), 8);
    EXPECT_EQ(sling.getPosition(5), Vec3(0.f)) << "points added by growing start at the origin";
    sling.setPositionCount(-3);
    EXPECT_EQ(sling.positionCount(), 0);
}

TEST_F(LineRendererTest, BadIndexIsIgnoredAndLoggedOncePerRenderer) {
    LineRenderer& cable = addObjectWith<LineRenderer>("cable");
    LineRenderer& other = addObjectWith<LineRenderer>("other");
    cable.setPositionCount(2);
    cable.setPosition(0, Vec3(1.f));
    cable.setPosition(2, Vec3(9.f));
    cable.setPosition(-1, Vec3(9.f));
    // This is the third bad access after indices 2 and -1; reading yields the origin, and the log
    // still holds the first report alone.
    EXPECT_EQ(cable.getPosition(5), Vec3(0.f));
    EXPECT_EQ(cable.getPosition(0), Vec3(1.f));
    EXPECT_EQ(cable.getPosition(1), Vec3(0.f));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "LineRenderer on 'cable': position index 2 is outside the 2 "
                              "positions; ignored");

    other.setPosition(0, Vec3(1.f));
    EXPECT_EQ(log.lines().size(), 2u) << "each renderer reports its own first bad index";
}

} // namespace
} // namespace eng::test
