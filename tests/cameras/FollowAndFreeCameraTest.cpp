/*
 * Steps a follow camera and a free-flight camera frame by frame in a test scene and checks where
 * they end up. The first group turns a pivot by quarter turns, from keys or swipes, and has the
 * camera keep its distance and view. The second steers an eye node with held keys and mouse
 * motion. Key and mouse input is set up first and acted on in the next frame, so each check
 * follows a frame call.
 */
#include "cameras/FreeflightCamera.h"
#include "cameras/Rotate90Degrees.h"
#include "platform/core/Time.h"
#include "platform/math/Scalar.h"
#include "platform/physics/RigidBody.h"
#include "support/SceneFixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

using eng::KeyCode;
using eng::Vec3;

float heading(const eng::Node& node) {
    // Read as the signed difference from 0, so a yaw given as 270 comes out as -90.
    return eng::deltaAngle(0.f, node.eulerAngles().y);
}

// The constructor body may use the three references declared below it, because members are
// initialised before the body runs.
struct Rotate90DegreesTest : eng::test::SceneFixture, ::testing::Test {
    Rotate90DegreesTest() {
        pivot.node().setPosition(Vec3(3.f, 1.f, 2.f));
        follow._camera = &camera;
        follow.targetObject = &pivot.node();
    }
    void swipe(float dx) {
        // Only the start of a drag is sent, since that alone decides the turn.
        eng::PointerEvent event;
        event.delta = eng::Vec2(dx, 0.f);
        follow.onBeginDrag(event);
    }

    eng::GameObject& pivot = object("pivot");
    eng::GameObject& camera = object("camera");
    game::Rotate90Degrees& follow = addObjectWith<game::Rotate90Degrees>("panel");
};

TEST_F(Rotate90DegreesTest, QuarterTurnsAreCountedInFramesOneDegreeEach) {
    tap(KeyCode::E);
    // The frame that sees the tap already turns one degree, so 1 + 44 + 45 frames complete the 90.
    frame(0.1f);
    EXPECT_NEAR(heading(pivot.node()), -1.f, 1e-3f);
    frames(44, 0.001f); // frame time does not matter
    EXPECT_NEAR(heading(pivot.node()), -45.f, 1e-3f);
    tap(KeyCode::Q); // ignored while turning
    frames(45);
    EXPECT_NEAR(heading(pivot.node()), -90.f, 1e-3f);
    frames(5);
    EXPECT_NEAR(heading(pivot.node()), -90.f, 1e-3f);

    tap(KeyCode::Q);
    frames(90);
    EXPECT_NEAR(heading(pivot.node()), 0.f, 1e-3f);
    EXPECT_EQ(pivot.node().position(), Vec3(3.f, 1.f, 2.f)); // turned about its own place
}

TEST_F(Rotate90DegreesTest, SwipesDuringATurn) {
    struct Case {
        float dx;
        float expectedHeading;
        const char* reason;
    };
    // Each case swipes 50 frames into an E turn, at -50 with 40 to go. Left runs 90 - 40 = 50 back
    // to 0; right goes on by a full 90 to -140.
    const Case cases[] = {
        {-30.f, 0.f, "left: 40 left of an E turn becomes 50 the other way"},
        {30.f, -140.f, "right: the remaining turn is replaced by 90"},
        {0.f, -140.f, "no horizontal movement counts as a right swipe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // The cases share one pivot, and the previous one left it at another heading.
        pivot.node().setRotation(eng::Quat(1.f, 0.f, 0.f, 0.f));
        tap(KeyCode::E);
        frames(50);
        swipe(c.dx);
        // Longer than any turn, so the next case's tap is not ignored as one made while turning.
        frames(200);
        EXPECT_NEAR(heading(pivot.node()), c.expectedHeading, 1e-3f);
    }
}

TEST_F(Rotate90DegreesTest, CameraTakesTheWantedDistanceAtOnceAndLooksAtThePivot) {
    frame();
    const Vec3 toCamera = camera.node().position() - pivot.node().position();
    // Measured without y, because the height is damped and is still near its start after one
    // frame.
    EXPECT_NEAR(glm::length(Vec3(toCamera.x, 0.f, toCamera.z)), 20.f, 1e-3f);
    // Height: 4 % of the way from 0 to 6 at heightDamping 2 in 0.02 s.
    EXPECT_NEAR(camera.node().position().y, 0.04f * 6.f, 1e-4f);
    const Vec3 toPivot = glm::normalize(pivot.node().position() - camera.node().position());
    // A dot product above 0.99999 allows about a quarter of a degree of error.
    EXPECT_GT(glm::dot(camera.node().forward(), toPivot), 0.99999f);
}

struct FreeflightCameraTest : eng::test::SceneFixture, ::testing::Test {
    void look(float dx, float dy) {
        press(KeyCode::Mouse1);
        keys.moveMouse(eng::Vec2(dx, dy));
        frame();
        release(KeyCode::Mouse1);
    }
    float pitch() const { return eng::deltaAngle(0.f, eye.node().localEulerAngles().x); }

    eng::GameObject& eye = object("eye");
    game::FreeflightCamera& flight = add<game::FreeflightCamera>(eye);
};

TEST_F(FreeflightCameraTest, PitchStopsAt89Point5AndRollStaysZero) {
    look(30.f, 1000.f); // mouse axes are pixels x 0.1: 100 units x 5 degrees
    EXPECT_NEAR(pitch(), -89.5f, 1e-3f);
    EXPECT_NEAR(eng::deltaAngle(0.f, eye.node().localEulerAngles().z), 0.f, 1e-3f);
    // 500 units x 5 = 2500 degrees the other way, held at the opposite limit.
    look(0.f, -5000.f);
    EXPECT_NEAR(pitch(), 89.5f, 1e-3f);

    keys.moveMouse(eng::Vec2(200.f, 200.f)); // without the right button nothing turns
    frame();
    EXPECT_NEAR(pitch(), 89.5f, 1e-3f);
}

TEST_F(FreeflightCameraTest, LeftShiftFliesFiveTimesAsFast) {
    press(KeyCode::W);
    frames(60); // the axis reaches 1
    const float normalStart = eye.node().position().z;
    // Measured over a single frame once the axis is full, so the ramp does not enter the distance.
    frame(0.1f);
    const float normal = eye.node().position().z - normalStart;
    EXPECT_NEAR(normal, 1.f, 1e-4f);
    press(KeyCode::LeftShift);
    const float fastStart = eye.node().position().z;
    frame(0.1f);
    EXPECT_NEAR(eye.node().position().z - fastStart, 5.f * normal, 1e-3f);
}

TEST_F(FreeflightCameraTest, AtTimeScaleZeroItTurnsButDoesNotMove) {
    engine.time().setTimeScale(0.f);
    press(KeyCode::D);
    frames(30);
    // 100 px x 0.1 x 5 = 50 degrees, reached in full because turning does not use scaled time.
    look(100.f, 0.f);
    EXPECT_NEAR(eng::deltaAngle(0.f, eye.node().localEulerAngles().y), 50.f, 1e-3f);
    EXPECT_EQ(eye.node().position(), Vec3(0.f));
}

TEST(FreeflightCameraBodyTest, ARigidBodyOnTheNodeHasItsRotationFrozen) {
    eng::test::SceneFixture scene;
    eng::GameObject& eye = scene.object("eye");
    auto& body = scene.add<eng::RigidBody>(eye);
    body.useGravity = false;
    scene.add<game::FreeflightCamera>(eye);
    // Adding the component changes nothing yet; the freeze comes with the first frame.
    EXPECT_FALSE(body.freezeRotation());
    scene.frame();
    EXPECT_TRUE(body.freezeRotation());
}

} // namespace
