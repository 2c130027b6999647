/*
 * Drives three orbit cameras with scripted mouse, scroll and key input and checks their pose, zoom
 * and cursor state. Expected poses are not read from the cameras' own angles: yaw and pitch are
 * worked back from the direction a camera looks in, and the distance from the two nodes'
 * positions. Within a frame, the targets move first, then the orbit step places the camera, and
 * only then do zoom and freeze change. A new distance therefore shows in the position one frame
 * later, and several tests run an extra frame for it.
 */
#include "support/SceneFixture.h"

#include "cameras/CamCabine.h"
#include "cameras/CameraOrbitCar.h"
#include "cameras/CameraOrbitEx.h"
#include "keys/KeyController.h"
#include "platform/math/Rotation.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace game {
namespace {

using eng::CursorLockMode;
using eng::GameObject;
using eng::KeyCode;
using eng::Vec2;
using eng::Vec3;

constexpr float kTolerance = 1e-3f;

float degrees(float radians) {
    return radians * 180.f / glm::pi<float>();
}
// Pitch of a camera from where it looks: positive looks down.
float pitchOf(const eng::Node& camera) {
    // Relies on `forward` having length 1; the result lies within -90..90, which covers the
    // allowed pitch of -30..85.
    return degrees(std::asin(-camera.forward().y));
}
float yawOf(const eng::Node& camera) {
    // Zero looks along +z and positive turns toward +x. The result lies in -180..180, so a camera
    // yaw of 200 reads as -160.
    const Vec3 f = camera.forward();
    return degrees(std::atan2(f.x, f.z));
}
void expectNear(Vec3 actual, Vec3 expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
// The camera sits `distance` away from the target and looks straight at it.
void expectOrbiting(const eng::Node& camera, const eng::Node& target, float distance) {
    const Vec3 offset = target.position() - camera.position();
    EXPECT_NEAR(glm::length(offset), std::abs(distance), kTolerance);
    // Dividing by a negative distance flips the offset, so at -2 the camera must look away from
    // the target. At 0 there is no direction to compare, and the division is skipped.
    if (distance != 0.f) {
        expectNear(offset / distance, camera.forward());
    }
}

// Moves its node by `step` in every frame handler, before the cameras' after-frame pass.
class Mover : public eng::Component {
  public:
    Vec3 step{0.f};
    void onFrame() override { node().translate(step, eng::Space::World); }
};

class OrbitCarScene : public eng::test::SceneFixture, public ::testing::Test {
  protected:
    // The two targets stand about 20 units apart, so a camera following the wrong one fails the
    // distance check of 6.
    OrbitCarScene() {
        bindings.cameraOnMouse = KeyCode::C;
        truckTarget.node().setPosition(Vec3(10, 1, 0));
        craneTarget.node().setPosition(Vec3(-10, 2, 5));
        camera.keyControllerScript = &bindings;
        camera.truckCam = &truckTarget.node();
        camera.craneCam = &craneTarget.node();
    }

    // Mouse motion in pixels for the next frame (axis value = pixels x 0.1).
    void mouse(float dx, float dy) { keys.moveMouse(Vec2(dx, dy)); }

    KeyController& bindings = addObjectWith<KeyController>("keys");
    GameObject& truckTarget = object("truckCam");
    GameObject& craneTarget = object("craneCam");
    CameraOrbitCar& camera = addObjectWith<CameraOrbitCar>("camera");
    // Bound from `camera`, so it has to stay declared below it: members are initialised in
    // declaration order.
    eng::Node& cameraNode = camera.node();
};

TEST_F(OrbitCarScene, FollowsTheChosenVehicleAndKeepsAnglesAcrossTheSwitch) {
    camera.cameraCraneTruck = false;
    mouse(20, -50); // yaw 20 x 0.1 x 250 x 0.02 = 10, pitch 5 x 120 x 0.02 = 12
    frame();
    expectOrbiting(cameraNode, craneTarget.node(), 6.f);
    EXPECT_NEAR(yawOf(cameraNode), 10.f, kTolerance);
    EXPECT_NEAR(pitchOf(cameraNode), 12.f, kTolerance);

    // No mouse motion here: the angles belong to the camera and not to the target, so only the
    // position changes.
    camera.cameraCraneTruck = true;
    frame();
    expectOrbiting(cameraNode, truckTarget.node(), 6.f);
    EXPECT_NEAR(yawOf(cameraNode), 10.f, kTolerance);
    EXPECT_NEAR(pitchOf(cameraNode), 12.f, kTolerance);
}

TEST_F(OrbitCarScene, FollowsTheTargetsFinalPoseOfTheFrameWithoutMouseInput) {
    camera.cameraCraneTruck = true;
    // Four frames of 3 units give z = 12. A camera that read the target before it moved would
    // trail by 3 units and miss the distance of 6.
    add<Mover>(truckTarget).step = Vec3(0, 0, 3);
    frames(4);
    EXPECT_NEAR(truckTarget.node().position().z, 12.f, kTolerance);
    expectOrbiting(cameraNode, truckTarget.node(), 6.f);
    EXPECT_NEAR(yawOf(cameraNode), 0.f, kTolerance);
    EXPECT_NEAR(pitchOf(cameraNode), 0.f, kTolerance);
}

TEST_F(OrbitCarScene, StartsFromItsStartViewAndTheMouseTurnsOnFromThere) {
    struct Case {
        float startYaw, startPitch;
        float yaw, pitch; // of the camera after the first frame (yaw as atan2, in -180..180)
        const char* why;
    };
    const std::vector<Case> cases = {
        {200.f, 20.f, -160.f, 20.f, "a view from the far side, looking down"},
        {-45.f, 100.f, -45.f, 85.f, "a pitch above the highest is clamped"},
        {0.f, -50.f, 0.f, -30.f, "a pitch below the lowest is clamped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new scene for each case, because the start view only counts on a camera's first frame.
        eng::test::SceneFixture scene;
        auto& keysRecord = scene.addObjectWith<KeyController>("keys");
        auto& target = scene.object("target");
        target.node().setPosition(Vec3(3, 1, -2));
        auto& cam = scene.addObjectWith<CameraOrbitCar>("camera");
        cam.keyControllerScript = &keysRecord;
        cam.craneCam = &target.node();
        // Must be set before the first frame, which takes the view over.
        cam.startYaw = c.startYaw;
        cam.startPitch = c.startPitch;
        scene.frame();
        expectOrbiting(cam.node(), target.node(), 6.f);
        EXPECT_NEAR(yawOf(cam.node()), c.yaw, 0.01f);
        EXPECT_NEAR(pitchOf(cam.node()), c.pitch, 0.01f);
    }

    // The fixture's camera has not run a frame yet, so its start view can still be set. Motion in
    // that same first frame is added to it: 90 + 10 and 30 + 12.
    camera.startYaw = 90.f;
    camera.startPitch = 30.f;
    mouse(20, -50); // +10 yaw, +12 pitch from the start view
    frame();
    EXPECT_NEAR(yawOf(cameraNode), 100.f, kTolerance);
    EXPECT_NEAR(pitchOf(cameraNode), 42.f, kTolerance);
}

// The 0.02 in the gain is a fixed factor and not the frame time: 10 px x 0.1 x 250 x 0.02 = 5
// degrees, whether the frame lasts 0.01 s or 0.3 s.
TEST_F(OrbitCarScene, MouseGainIsPerFrameNotPerSecond) {
    mouse(10, 0);
    frame(0.01f);
    EXPECT_NEAR(yawOf(cameraNode), 5.f, kTolerance);
    mouse(10, 0);
    frame(0.3f);
    EXPECT_NEAR(yawOf(cameraNode), 10.f, kTolerance);
}

TEST_F(OrbitCarScene, PitchIsClampedAfterTheWholeTurnWrap) {
    struct Case {
        float dy; // pixels in one frame, from pitch 0; pitch change = -dy x 0.24
        float pitch;
        const char* why;
    };
    // The order shows at 372: wrapped first it becomes 12 and is within the limits, while clamped
    // first it would stop at 85. At exactly 360 nothing is taken off, so the clamp gives 85 and
    // not 0.
    const std::vector<Case> cases = {
        {-100.f, 24.f, "within the limits"},
        {-500.f, 85.f, "above the highest pitch"},
        {500.f, -30.f, "below the lowest pitch"},
        {-1500.f, 85.f, "exactly 360 is not wrapped"},
        {-1550.f, 12.f, "372 wraps to 12 before the clamp"},
        {1550.f, -12.f, "-372 wraps to -12 before the clamp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new scene starts each case from pitch 0, as the expected values assume.
        eng::test::SceneFixture scene;
        auto& keysRecord = scene.addObjectWith<KeyController>("keys");
        auto& target = scene.object("target");
        auto& cam = scene.addObjectWith<CameraOrbitCar>("camera");
        cam.keyControllerScript = &keysRecord;
        cam.craneCam = &target.node();
        scene.keys.moveMouse(Vec2(0.f, c.dy));
        scene.frame();
        EXPECT_NEAR(pitchOf(cam.node()), c.pitch, 0.01f);
    }
}

TEST_F(OrbitCarScene, PitchDoesNotWindUpPastTheLimit) {
    // 500 units x 120 x 0.02 = 1200 degrees, still beyond 85 even with three whole turns taken
    // off.
    mouse(0, -5000);
    frame();
    EXPECT_NEAR(pitchOf(cameraNode), 85.f, kTolerance);
    mouse(0, 50); // 5 x 120 x 0.02 = 12 degrees back down
    frame();
    // 85 - 12 = 73: the clamped pitch is the one kept, so the way back starts at once instead of
    // first using up the overshoot.
    EXPECT_NEAR(pitchOf(cameraNode), 73.f, kTolerance);
}

TEST_F(OrbitCarScene, ScrollZoomsOneUnitPerFrameAndPassesThroughTheTarget) {
    // Only the direction of the scroll counts: 3 takes one unit off 6, and -0.5 puts one back.
    keys.scroll(3.f);
    frame();
    EXPECT_FLOAT_EQ(camera.distance, 5.f);
    keys.scroll(-0.5f);
    frame();
    EXPECT_FLOAT_EQ(camera.distance, 6.f);

    mouse(30, -100); // some angle, so the far side is not trivially mirrored
    frame();
    const eng::Quat rotationBefore = cameraNode.rotation();
    // Eight steps from 6 lead through 0 to -2; the distance is not stopped at the target.
    for (int i = 0; i < 8; ++i) {
        keys.scroll(1.f);
        frame();
    }
    EXPECT_FLOAT_EQ(camera.distance, -2.f);
    frame(); // the orbit step runs before the zoom, so it places at -2 one frame later
    // On the far side of the target, looking away from it, with the same rotation.
    expectOrbiting(cameraNode, craneTarget.node(), -2.f);
    EXPECT_NEAR(eng::angleBetween(cameraNode.rotation(), rotationBefore), 0.f, 0.05f);
}

TEST_F(OrbitCarScene, CameraOnMouseFreezesTheOrbitAndFreesTheCursor) {
    frame();
    EXPECT_EQ(engine.input().cursorLock(), CursorLockMode::Locked);
    EXPECT_FALSE(engine.input().cursorVisible());

    press(KeyCode::C);
    // Motion in the same frame as the press still counts: 40 px x 0.1 x 250 x 0.02 = 20 degrees.
    mouse(40, 0);
    frame();
    EXPECT_EQ(engine.input().cursorLock(), CursorLockMode::None);
    EXPECT_TRUE(engine.input().cursorVisible());
    // The gains drop after this frame's orbit step, so only the press frame still turns.
    EXPECT_NEAR(yawOf(cameraNode), 20.f, kTolerance);
    // Moves both axes, to show that yaw and pitch are frozen alike.
    mouse(40, -100);
    frame();
    EXPECT_NEAR(yawOf(cameraNode), 20.f, kTolerance);
    EXPECT_NEAR(pitchOf(cameraNode), 0.f, kTolerance);

    release(KeyCode::C);
    // The release gets a frame without motion, so the next motion meets the restored gains. The
    // turn then goes on from 20 to 40, with nothing added from the frozen frames.
    frame();
    EXPECT_EQ(engine.input().cursorLock(), CursorLockMode::Locked);
    EXPECT_FALSE(engine.input().cursorVisible());
    mouse(40, 0);
    frame();
    EXPECT_NEAR(yawOf(cameraNode), 40.f, kTolerance);
}

TEST_F(OrbitCarScene, UnassignedTargetLeavesTheCameraButZoomAndFreezeWork) {
    // Without a target the orbit step leaves the node where it is, but the rest of the frame still
    // runs: the scroll takes 6 to 5 and the key frees the cursor.
    camera.craneCam = nullptr;
    cameraNode.setPosition(Vec3(1, 2, 3));
    mouse(50, 50);
    keys.scroll(1.f);
    tap(KeyCode::C);
    frame();
    expectNear(cameraNode.position(), Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(camera.distance, 5.f);
    EXPECT_TRUE(engine.input().cursorVisible());
}

// Shared by the cabin and the keyless camera: a scene with one target.
class SingleTargetScene : public eng::test::SceneFixture, public ::testing::Test {
  protected:
    SingleTargetScene() { target.node().setPosition(Vec3(0, 3, 0)); }

    KeyController& bindings = addObjectWith<KeyController>("keys");
    GameObject& target = object("target");
};

// Unlike the car camera, this one ignores the scroll and leaves the cursor unlocked on its first
// frame. Only letting go of the key locks it.
TEST_F(SingleTargetScene, CabinCameraOrbitsWithoutZoomOrFirstRunCursorLock) {
    bindings.cameraOnMouse = KeyCode::C;
    auto& cabin = addObjectWith<CamCabine>("cabinCamera");
    cabin.keyControllerScript = &bindings;
    cabin.cabina = &target.node();
    cabin.distance = 2.f;

    keys.moveMouse(Vec2(20, 100)); // yaw 10, pitch -24
    keys.scroll(1.f);
    frame();
    EXPECT_EQ(engine.input().cursorLock(), CursorLockMode::None);
    EXPECT_FLOAT_EQ(cabin.distance, 2.f);
    expectOrbiting(cabin.node(), target.node(), 2.f);
    EXPECT_NEAR(yawOf(cabin.node()), 10.f, kTolerance);
    EXPECT_NEAR(pitchOf(cabin.node()), -24.f, kTolerance);

    press(KeyCode::C);
    // The press frame carries no motion, so the yaw must still be 10 when the frozen motion is
    // tried.
    frame();
    EXPECT_TRUE(engine.input().cursorVisible());
    keys.moveMouse(Vec2(20, 0));
    frame();
    EXPECT_NEAR(yawOf(cabin.node()), 10.f, kTolerance);
    release(KeyCode::C);
    frame();
    EXPECT_EQ(engine.input().cursorLock(), CursorLockMode::Locked);
    EXPECT_FALSE(engine.input().cursorVisible());
    keys.moveMouse(Vec2(20, 0));
    frame();
    EXPECT_NEAR(yawOf(cabin.node()), 20.f, kTolerance);
}

// Needs no KeyController: the freeze key is the right shift itself, and neither pressing nor
// releasing it may touch the cursor.
TEST_F(SingleTargetScene, KeylessCameraFreezesOnRightShiftAndLeavesTheCursor) {
    auto& orbit = addObjectWith<CameraOrbitEx>("exCamera");
    orbit.target_Car = &target.node();

    keys.moveMouse(Vec2(20, 0));
    keys.scroll(-1.f);
    frame();
    // Scrolling back adds a unit, 6 to 7, while the position checked next still uses 6.
    EXPECT_FLOAT_EQ(orbit.distance, 7.f);
    expectOrbiting(orbit.node(), target.node(), 6.f); // placed before this frame's zoom
    EXPECT_NEAR(yawOf(orbit.node()), 10.f, kTolerance);

    press(KeyCode::RightShift);
    frame();
    keys.moveMouse(Vec2(20, 0));
    frame();
    EXPECT_NEAR(yawOf(orbit.node()), 10.f, kTolerance);
    EXPECT_EQ(engine.input().cursorLock(), CursorLockMode::None);
    EXPECT_TRUE(engine.input().cursorVisible());

    release(KeyCode::RightShift);
    // As with the other cameras, a frame passes before the motion that must turn again, from 10 to
    // 20.
    frame();
    keys.moveMouse(Vec2(20, 0));
    frame();
    EXPECT_NEAR(yawOf(orbit.node()), 20.f, kTolerance);
}

} // namespace
} // namespace game
