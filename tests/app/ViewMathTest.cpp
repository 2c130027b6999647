#include "app/ViewMath.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

namespace app {
namespace {

// Where a cone of directions lands on a 1280x720 view with a 60 degree vertical field,
// looking along +z from the origin.
TEST(ViewMathTest, DirectionWindowHoldsTheConeOnScreen) {
    const eng::Mat4 viewProjection = projectionMatrix(60.f, 1280.f / 720.f, 0.1f, 500.f) *
                                     viewMatrix(eng::Vec3(0.f), eng::Quat(1.f, 0.f, 0.f, 0.f));
    const auto window = [&](eng::Vec3 direction, float degrees) {
        return directionWindow(viewProjection, eng::Vec3(0.f), direction, glm::radians(degrees),
                               1280, 720);
    };
    const PixelRect ahead = window({0.f, 0.f, 1.f}, 10.f);
    EXPECT_NEAR(ahead.x + ahead.width / 2, 640, 2);
    EXPECT_NEAR(ahead.y + ahead.height / 2, 360, 2);
    // tan(10 degrees) / tan(30 degrees) of the half height on each side.
    EXPECT_NEAR(ahead.height, 720 * 0.1763 / 0.5774, 4);

    EXPECT_TRUE(window({0.f, 0.f, -1.f}, 10.f).empty()) << "behind the camera";
    EXPECT_TRUE(window({1.f, 0.f, 0.f}, 10.f).empty()) << "off to the side";

    const PixelRect edge = window({1.f, 0.f, 1.f}, 20.f); // 45 degrees right, past the edge
    EXPECT_FALSE(edge.empty());
    EXPECT_GT(edge.x, 640);
    EXPECT_EQ(edge.x + edge.width, 1280) << "cut at the view's edge";

    const PixelRect wide = window({1.f, 0.f, 0.f}, 85.f); // reaching behind the camera
    EXPECT_EQ(wide.x, 0);
    EXPECT_EQ(wide.width, 1280);
    EXPECT_EQ(wide.height, 720);
}

} // namespace
} // namespace app
