/*
 * Checks which camera an engine picks as its main view and which as its inset. Cameras are added
 * at chosen depths, then disabled, deactivated or destroyed, and Camera::current() is asked again
 * after each change. Most of these queries follow with no frame between, so the choice has to
 * reflect the present state.
 */
#include "platform/ui/Camera.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace eng::test {
namespace {

class CameraTest : public SceneFixture, public ::testing::Test {
  protected:
    Camera& camera(const char* name, int depth) {
        Camera& added = addObjectWith<Camera>(name);
        added.depth = depth;
        return added;
    }
};

TEST_F(CameraTest, CurrentIsTheHighestDepthAmongActiveEnabledCameras) {
    EXPECT_EQ(Camera::current(engine), nullptr);
    Camera& orbit = camera("orbit", 0);
    Camera& cabin = camera("cabin", 5);
    Camera& free = camera("free", 3);
    frame();
    EXPECT_EQ(Camera::current(engine), &cabin);

    cabin.setEnabled(false);
    EXPECT_EQ(Camera::current(engine), &free);
    free.object().setActive(false);
    EXPECT_EQ(Camera::current(engine), &orbit);
    // It ties with "orbit" at depth 0 and counts before any frame has run.
    Camera& later = camera("later", 0);
    EXPECT_EQ(Camera::current(engine), &later) << "a tie goes to the camera made last";

    // No frame has run since destroy(), yet the camera must already be passed over.
    engine.destroy(&later.object());
    EXPECT_EQ(Camera::current(engine), &orbit) << "a camera being destroyed is not the view";
    frame();
    orbit.setEnabled(false);
    EXPECT_EQ(Camera::current(engine), nullptr);
}

// A camera drawing into part of the window is an inset, never the main view however deep.
TEST_F(CameraTest, AnInsetIsChosenApartFromTheMainView) {
    Camera& main = camera("main", 0);
    Camera& corner = camera("corner", 9);
    corner.viewportRect = Vec4(0.7f, 0.05f, 0.25f, 0.3f);
    frame();
    EXPECT_EQ(Camera::current(engine), &main);
    EXPECT_EQ(Camera::inset(engine), &corner);
    corner.setEnabled(false);
    EXPECT_EQ(Camera::inset(engine), nullptr);
    EXPECT_EQ(Camera::current(engine), &main);
}

TEST_F(CameraTest, CamerasOfAnotherEngineAreNotConsidered) {
    SceneFixture other;
    Camera& mine = camera("mine", 0);
    // Depth 10 would beat 0 if the search reached beyond the engine it was given.
    other.addObjectWith<Camera>("theirs").depth = 10;
    EXPECT_EQ(Camera::current(engine), &mine);
}

} // namespace
} // namespace eng::test
