/*
 * Exercises the truck controller on a physics rig: the suspension lift with its limits and sounds,
 * the horn, the engine pitch, the placing and rolling of wheel meshes, and the speed gauge. Keys
 * and gamepad values are set first, and stepping the scene then lets the controller act on them.
 * The lift tests use frames of fixed length so that each step has a known size, while the tests of
 * body height and rolling let the physics settle first. An accessor struct exposes the lift flags,
 * the recorded height and the wheel roll.
 */
#include "support/SceneFixture.h"

#include "VehicleRig.h"
#include "platform/math/Scalar.h"
#include "vehicles/CarControllerTruck.h"
#include "vehicles/UISpeedTractor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace game {

// Hands out the controller's inner state by value from a const reference, so tests can observe it
// but not change it. It stands outside the unnamed namespace so that code elsewhere in game can
// name the same type.
struct CarControllerTruckTestAccess {
    static bool minBool(const CarControllerTruck& c) { return c.min_Bool; }
    static bool maxBool(const CarControllerTruck& c) { return c.max_Bool; }
    static bool raising(const CarControllerTruck& c) { return c.liftTruck_Bool; }
    static float recordedHeight(const CarControllerTruck& c) { return c.maxminWheel; }
    static float roll(const CarControllerTruck& c, int wheel) { return c.wheels[wheel].rotation; }
};

namespace {

using Access = CarControllerTruckTestAccess;
using test::kLiftDownKey;
using test::kLiftUpKey;

class TruckScene : public eng::test::SceneFixture, public ::testing::Test {
  protected:
    // The clips are members declared further down, but all members are initialised before this
    // body runs, so they are ready to assign.
    TruckScene() {
        truck.suspension = suspensionClip;
        truck.suspensionStop = suspensionStopClip;
    }

    void expectCentres(float y) {
        for (eng::WheelCollider* wheel : rig.wheels) {
            EXPECT_NEAR(wheel->center.y, y, 1e-5f);
        }
    }
    // Frames of 0.1 s, each a lift step of speedWheelCol x 0.1.
    void liftFrames(int count) { frames(count, 0.1f); }

    // The order of declaration matters: truck below refers into rig, so rig has to be constructed
    // first.
    test::VehicleRig<CarControllerTruck> rig{*this};
    CarControllerTruck& truck = rig.controller;
    std::shared_ptr<eng::AudioClip> suspensionClip = test::makeClip("suspension");
    std::shared_ptr<eng::AudioClip> suspensionStopClip = test::makeClip("suspensionStop");
};

TEST_F(TruckScene, LiftStopsAtItsLimitAfterAStepThatMayPassIt) {
    // At 0.1 s a frame each step is 0.05. Raising moves the centres down: -0.05, -0.10, then
    // -0.15, which passes the limit of -0.12.
    truck.speedWheelCol = 0.5f;
    truck.minWheelCol = -0.12f;
    truck.maxWheelCol = 0.f;
    press(kLiftUpKey);
    liftFrames(2);
    expectCentres(-0.10f);
    EXPECT_TRUE(Access::minBool(truck));
    liftFrames(1);
    // The recorded height is clamped, the centres keep the step that passed the limit.
    expectCentres(-0.15f);
    EXPECT_FLOAT_EQ(Access::recordedHeight(truck), -0.12f);
    EXPECT_FALSE(Access::minBool(truck));
    EXPECT_TRUE(Access::maxBool(truck));
    // The cleared flag blocks further raising, so the centres stay put although the key is still
    // held.
    liftFrames(3);
    expectCentres(-0.15f);

    // One step the other way frees the raise again.
    release(kLiftUpKey);
    press(kLiftDownKey);
    liftFrames(1);
    expectCentres(-0.10f);
    EXPECT_FALSE(Access::raising(truck));
    EXPECT_TRUE(Access::minBool(truck));
    EXPECT_TRUE(Access::maxBool(truck));
    int framesToTop = 0;
    // From -0.10, two more steps of 0.05 bring the centres to about 0. The bound of 10 ends the
    // loop even if the flag stays set.
    while (Access::maxBool(truck) && framesToTop < 10) {
        liftFrames(1);
        ++framesToTop;
    }
    EXPECT_LE(framesToTop, 3);
    EXPECT_FLOAT_EQ(Access::recordedHeight(truck), 0.f);
    EXPECT_GE(rig.wheels[0]->center.y, -1e-5f);
    EXPECT_LT(rig.wheels[0]->center.y, 0.05f);
}

// With both limits at 0, a single step of -0.05 ends at or beyond each of them. Both flags clear
// together, and after that neither key moves the centres.
TEST_F(TruckScene, EmptyLiftRangeClearsBothFlagsAtTheFirstStep) {
    truck.speedWheelCol = 0.5f; // the range is left at 0 .. 0
    press(kLiftUpKey);
    liftFrames(1);
    expectCentres(-0.05f);
    EXPECT_FALSE(Access::minBool(truck));
    EXPECT_FALSE(Access::maxBool(truck));
    release(kLiftUpKey);
    press(kLiftDownKey);
    liftFrames(3);
    expectCentres(-0.05f);
}

TEST_F(TruckScene, BothLiftKeysHeldStepUpThenDown) {
    truck.speedWheelCol = 0.5f;
    truck.minWheelCol = -1.f;
    truck.maxWheelCol = 1.f;
    press(kLiftUpKey);
    press(kLiftDownKey);
    liftFrames(2);
    // Each frame moves the centres by -0.05 and then by +0.05, so they end where they began.
    expectCentres(0.f);
    EXPECT_FALSE(Access::raising(truck)) << "the lowering step runs last";
}

TEST_F(TruckScene, RaisingTheSuspensionCentresLiftsTheBody) {
    // The body must come to rest on its suspension first, or its settling would be counted as
    // lift.
    runFor(1.5f);
    const float restingHeight = rig.body.node().position().y;
    truck.speedWheelCol = 0.1f;
    truck.minWheelCol = -0.1f;
    truck.maxWheelCol = 0.f;
    press(kLiftUpKey);
    // At 0.1 per second the range of 0.1 takes one second. The extra 0.2 s makes sure the limit is
    // reached, and the later run lets the body settle again.
    runFor(1.2f);
    release(kLiftUpKey);
    runFor(1.5f);
    EXPECT_NEAR(rig.body.node().position().y - restingHeight, 0.1f, 0.03f);
}

TEST_F(TruckScene, LiftSoundsFollowTheKeysEvenAtALimitOrWhenDisabled) {
    truck.storUpTruck = false;
    eng::AudioSource& sus = rig.susSource;
    press(kLiftUpKey);
    frame();
    EXPECT_EQ(sus.clip, suspensionClip);
    EXPECT_TRUE(sus.isPlaying());
    EXPECT_TRUE(sus.loop);
    expectCentres(0.f); // the keys are disabled, the sound is not
    release(kLiftUpKey);
    frame();
    EXPECT_FALSE(sus.isPlaying());
    ASSERT_EQ(sus.pendingOneShots().size(), 1u);
    EXPECT_EQ(sus.pendingOneShots()[0].clip, suspensionStopClip);
    EXPECT_FLOAT_EQ(sus.pendingOneShots()[0].volumeScale, 1.f);
    sus.clearOneShots();

    truck.storUpTruck = true; // range 0 .. 0: the first step reaches both limits
    truck.speedWheelCol = 1.f;
    // The raise step uses up the empty range, so the lowering press that follows has no travel
    // left but must still be heard.
    tap(kLiftUpKey);
    frame();
    tap(kLiftDownKey);
    frame();
    EXPECT_TRUE(sus.isPlaying());
    EXPECT_FALSE(sus.loop) << "the lowering sound plays once";
    release(kLiftDownKey);
    frame();
    EXPECT_FALSE(sus.isPlaying());
    EXPECT_EQ(sus.pendingOneShots().size(), 2u); // one at each release
}

TEST_F(TruckScene, HornOnlyWhileAllowed) {
    tap(test::kHornKey);
    frame();
    EXPECT_TRUE(rig.susSource.pendingOneShots().empty());
    // Without this frame the key would still be down, and the second tap would not count as a new
    // press.
    frame(); // the key goes up
    truck.keyHorn_Bool = true;
    tap(test::kHornKey);
    frame();
    ASSERT_EQ(rig.susSource.pendingOneShots().size(), 1u);
    EXPECT_EQ(rig.susSource.pendingOneShots()[0].clip, rig.hornClip);
    EXPECT_FLOAT_EQ(rig.susSource.pendingOneShots()[0].volumeScale, 1.f);
}

TEST_F(TruckScene, EnginePitchStartsAtOneAndFollowsTheLastThrottle) {
    rig.engineSound.pitch = 0.3f;
    truck.minPitch = 0.5f;
    // A frame of zero length sets the starting pitch without letting any time-based change act, so
    // 0.3 is replaced by exactly 1.
    frame(0.f);
    EXPECT_FLOAT_EQ(rig.engineSound.pitch, 1.f);
    keys.setGamepad(0.f, 1.f);
    frame(0.1f);
    EXPECT_NEAR(rig.engineSound.pitch, 1.08f, 1e-5f);
    keys.setGamepad(0.f, 0.f);
    frame(0.1f);
    // With the throttle at 0 the pitch covers 15 percent of the way to minPitch in 0.1 s: 1.08 -
    // 0.58 x 0.15 = 0.993.
    EXPECT_NEAR(rig.engineSound.pitch, 1.08f + (0.5f - 1.08f) * 0.15f, 1e-5f);
}

TEST_F(TruckScene, WheelMeshesSitOnTheGroundAndTurnWithTheSteering) {
    runFor(1.f);
    for (const eng::Node* mesh : rig.meshes) {
        // Mesh centre one wheelRadius above the contact, along the body's up.
        EXPECT_NEAR(mesh->position().y, test::VehicleRig<CarControllerTruck>::kWheelRadius, 5e-3f);
    }
    keys.setGamepad(0.5f, 0.f); // 15 degrees
    frame(0.05f);
    const float steer = glm::radians(15.f);
    for (int i : {0, 1}) {
        // Euler (roll, steer, 90): the mesh's own Y axis lies along the steered axle.
        const eng::Vec3 axis = rig.meshes[i]->localRotation() * eng::Vec3(0, 1, 0);
        // For 15 degrees the axis is about (-0.966, 0, 0.259).
        EXPECT_NEAR(axis.x, -std::cos(steer), 1e-4f);
        EXPECT_NEAR(axis.y, 0.f, 1e-4f);
        EXPECT_NEAR(axis.z, std::sin(steer), 1e-4f);
    }
    // The rear wheels do not steer, so their axle stays square to the body.
    const eng::Vec3 rearAxis = rig.meshes[2]->localRotation() * eng::Vec3(0, 1, 0);
    EXPECT_NEAR(rearAxis.x, -1.f, 1e-4f);
}

TEST_F(TruckScene, AirborneMeshesHangBelowTheirStartHeight) {
    // With the ground off there is no contact to seat the meshes on, so they fall back to their
    // start height of -0.3 less wheelOffset, which gives -0.55.
    rig.ground.setActive(false);
    truck.wheelOffset = 0.25f;
    frames(3, 0.05f);
    for (const eng::Node* mesh : rig.meshes) {
        EXPECT_FLOAT_EQ(mesh->localPosition().y, -0.3f - 0.25f);
    }
}

TEST(CarControllerTruck, MeshRollFollowsTheDistanceRolled) {
    struct Case {
        float speed; // m/s along the body's forward
        const char* why;
    };
    const std::vector<Case> cases = {{3.f, "rolling forward"}, {-3.f, "rolling backwards"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        eng::test::SceneFixture scene;
        test::VehicleRig<CarControllerTruck> rig(scene);
        scene.keys.setGamepad(0.f, 0.01f); // no coasting brake, next to no drive
        scene.runFor(1.f);
        rig.rb.setVelocity(eng::Vec3(0.f, 0.f, c.speed));
        scene.runFor(0.3f); // the wheels take up the rolling speed
        float rolled = 0.f;
        float previous = Access::roll(rig.controller, 0);
        const float startZ = rig.body.node().position().z;
        for (int i = 0; i < 10; ++i) {
            scene.frame(0.02f);
            const float now = Access::roll(rig.controller, 0);
            EXPECT_GE(now, 0.f);
            EXPECT_LE(now, 360.f);
            // The roll wraps within 0 to 360, so the signed shortest difference is summed for each
            // frame. A step from 350 to 10 counts as +20, not -340. This holds while a frame turns
            // the wheel by less than half a turn.
            rolled += eng::deltaAngle(previous, now);
            previous = now;
        }
        const float travelled = rig.body.node().position().z - startZ;
        const float circumference = 2.f * 3.14159265f * rig.wheels[0]->radius;
        // A body that hardly moved would make the comparison below pass with almost no roll, so
        // some travel is required first.
        EXPECT_GT(std::abs(travelled), 0.3f);
        // One circumference travelled equals 360 degrees of roll, with the same sign as the
        // motion. The tolerance of 10 percent and one degree leaves room for slip.
        EXPECT_NEAR(rolled, travelled / circumference * 360.f, std::abs(rolled) * 0.1f + 1.f);
    }
}

TEST_F(TruckScene, FewerMeshesThanWheelsIsLoggedAndTheWheelsStillDrive) {
    truck.wheelsF = {rig.meshes[0]}; // two front colliders, one front mesh
    keys.setGamepad(1.f, 0.f);
    frame(0.05f);
    EXPECT_TRUE(
        log.contains("CarControllerTruck: wheel meshes and wheel colliders differ in number"));
    // The second front wheel has no mesh in the list but still gets the full 30 degrees, so the
    // mismatch affects the meshes and not the driving.
    EXPECT_FLOAT_EQ(rig.wheels[1]->steerAngle, 30.f);
    EXPECT_EQ(rig.meshes[1]->localPosition(), eng::Vec3(0.9f, -0.3f, 1.3f)) << "left alone";
    EXPECT_NE(rig.meshes[0]->localPosition(), eng::Vec3(-0.9f, -0.3f, 1.3f)) << "seated";
}

TEST_F(TruckScene, FeedsTheSpeedGauge) {
    auto& gauge = addObjectWith<UISpeedTractor>("needle");
    runFor(0.5f);
    rig.rb.setVelocity(eng::Vec3(0.f, 0.f, 8.f));
    frame();
    // The speed is read back after the frame, since physics may have changed it from 8. At 8 m/s
    // the needle stands at about 62 degrees.
    const float t = rig.rb.speed() / 29.f;
    EXPECT_GT(t, 0.1f);
    EXPECT_NEAR(eng::deltaAngle(gauge.node().eulerAngles().z, 117.7f + (-83.3f - 117.7f) * t), 0.f,
                1e-3f);
}

} // namespace
} // namespace game
