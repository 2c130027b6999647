/*
 * Checks that eng::projectToCanvas agrees with the place where the renderer would draw a point.
 * The expected place comes from drawnAt, which takes the separate route of view matrix, projection
 * matrix and canvas mapping. One test compares the two for a turned camera over several window
 * shapes; the other covers a point behind the camera and one straight ahead.
 */
#include "platform/ui/CanvasProjection.h"
#include "app/CanvasMapping.h"
#include "app/ViewMath.h"
#include "platform/math/Rotation.h"
#include "platform/ui/Camera.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace app {
namespace {

class CanvasProjectionTest : public eng::test::SceneFixture, public ::testing::Test {};

// Where the renderer draws `world` (its own view and projection), in canvas pixels.
eng::Vec2 drawnAt(const eng::Camera& camera, eng::Vec3 world, eng::Vec2 window) {
    const eng::Mat4 clip =
        projectionMatrix(camera.fieldOfView, window.x / window.y, camera.nearClip, camera.farClip) *
        viewMatrix(camera.node().position(), camera.node().rotation());
    const eng::Vec4 p = clip * eng::Vec4(world, 1.f);
    // The perspective divide needs a point ahead of the camera, since nothing here guards against
    // a w of zero or less. The points passed in all lie ahead.
    const eng::Vec2 ndc = eng::Vec2(p) / p.w;
    // Clip space has y up and the window has y down, hence the flip: in a 1280 x 720 window, (0,
    // 0) becomes (640, 360) and the top edge, y = 1, becomes 0.
    const eng::Vec2 windowDown((ndc.x + 1.f) * 0.5f * window.x, (1.f - ndc.y) * 0.5f * window.y);
    CanvasMapping canvas;
    canvas.windowWidth = window.x;
    canvas.windowHeight = window.y;
    return canvas.toCanvas(windowDown);
}

TEST_F(CanvasProjectionTest, MatchesWhereTheRendererDrawsAtSeveralWindowShapes) {
    auto& camera = addObjectWith<eng::Camera>("Eye");
    camera.fieldOfView = 55.f;
    camera.node().setPositionAndRotation(eng::Vec3(3.f, 8.f, -20.f),
                                         eng::fromEuler(eng::Vec3(20.f, 15.f, 0.f)));
    const eng::Vec3 points[] = {{0.f, 0.f, 0.f}, {5.f, 2.f, 4.f}, {-6.f, 0.5f, -3.f}};
    // Two windows are 16:9 and one is 4:3, so both a change of scale and a change of aspect are
    // tried.
    const eng::Vec2 windows[] = {{1280.f, 720.f}, {1920.f, 1080.f}, {1024.f, 768.f}};
    for (const eng::Vec2 window : windows) {
        for (const eng::Vec3 point : points) {
            const auto projected = eng::projectToCanvas(camera, point, window);
            // Must be an ASSERT, because the lines below dereference the result.
            ASSERT_TRUE(projected.has_value());
            const eng::Vec2 expected = drawnAt(camera, point, window);
            EXPECT_NEAR(projected->x, expected.x, 0.05f) << window.x << " x " << window.y;
            EXPECT_NEAR(projected->y, expected.y, 0.05f) << window.x << " x " << window.y;
        }
    }
}

TEST_F(CanvasProjectionTest, PointBehindTheCameraHasNoPlace) {
    auto& camera = addObjectWith<eng::Camera>("Eye");
    EXPECT_FALSE(eng::projectToCanvas(camera, eng::Vec3(0.f, 0.f, -5.f), {1280.f, 720.f}));
    const auto ahead = eng::projectToCanvas(camera, eng::Vec3(0.f, 0.f, 5.f), {1280.f, 720.f});
    ASSERT_TRUE(ahead.has_value());
    // A point on the viewing axis lands in the middle of the window, half of 1280 and half of 720.
    EXPECT_NEAR(ahead->x, 640.f, 1e-3f);
    EXPECT_NEAR(ahead->y, 360.f, 1e-3f);
}

} // namespace
} // namespace app
