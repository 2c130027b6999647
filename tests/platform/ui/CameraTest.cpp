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
    Camera& later = camera("later", 0);
    EXPECT_EQ(Camera::current(engine), &later) << "a tie goes to the camera made last";

    engine.destroy(&later.object());
    EXPECT_EQ(Camera::current(engine), &orbit) << "a camera being destroyed is not the view";
    frame();
    orbit.setEnabled(false);
    EXPECT_EQ(Camera::current(engine), nullptr);
}

TEST_F(CameraTest, CamerasOfAnotherEngineAreNotConsidered) {
    SceneFixture other;
    Camera& mine = camera("mine", 0);
    other.addObjectWith<Camera>("theirs").depth = 10;
    EXPECT_EQ(Camera::current(engine), &mine);
}

} // namespace
} // namespace eng::test
