/*
 * Tests the touch car's controller in two ways. Some cases call Move directly and read the motor,
 * brake and steering values it writes to the wheels at once, with no frame between. Others drive
 * the rig through simulated seconds and check speed, direction, gears and traction. Steering comes
 * from the on-screen wheel, while throttle, foot brake and hand brake come from Move's arguments.
 * A later call replaces the values of an earlier one, which lets many cases share one car.
 */
#include "TouchCarRig.h"

#include "platform/math/Rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <vector>

namespace {

using eng::Vec3;
using game::NewCarController;
using game::test::TouchCarRig;

struct NewCarControllerTest : eng::test::SceneFixture, ::testing::Test {
    TouchCarRig rig{*this};
    // Refers into rig, so it must stay declared after it.
    NewCarController& car = rig.car;

    // In this and the two readers below, indices 0 and 1 are the front pair, 2 and 3 the rear
    // pair.
    float motor(int i) const { return rig.wheels[static_cast<std::size_t>(i)]->motorTorque; }
    float brake(int i) const { return rig.wheels[static_cast<std::size_t>(i)]->brakeTorque; }
    float steer(int i) const { return rig.wheels[static_cast<std::size_t>(i)]->steerAngle; }
};

TEST_F(NewCarControllerTest, OnlyTheOnScreenWheelSteersThePairChosenByFrontSteerWheels) {
    struct Case {
        float wheelAngle;
        bool front;
        float steeringArgument;
        float expected; // degrees on the steered pair
        const char* reason;
    };
    const std::vector<Case> cases = {
        {100.f, true, 0.f, 12.5f, "half the wheel's range gives half of 25 degrees"},
        {-200.f, false, 0.f, -25.f, "the rear pair steers when FrontSteerWheels is off"},
        {0.f, true, 1.f, 0.f, "the steering argument does not steer"},
        {50.f, true, -1.f, 6.25f, "nor does it turn against the wheel"},
    };
    // The wheel's range is 200 degrees to each side, so the steer angle is wheelAngle / 200 x 25:
    // 100 gives 12.5 and 50 gives 6.25.
    car.m_MaximumSteerAngle = 25.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Clears the angles left by the previous case, so that the pair which should not steer can
        // be checked for 0.
        for (auto* w : rig.wheels) {
            w->steerAngle = 0.f;
        }
        rig.wheel.wheelAngle = c.wheelAngle;
        car.FrontSteerWheels = c.front;
        car.Move(c.steeringArgument, 0.f, 0.f, 0.f);
        const int steered = c.front ? 0 : 2;
        const int fixed = c.front ? 2 : 0;
        EXPECT_FLOAT_EQ(steer(steered), c.expected);
        EXPECT_FLOAT_EQ(steer(steered + 1), c.expected);
        EXPECT_EQ(steer(fixed), 0.f);
        EXPECT_EQ(steer(fixed + 1), 0.f);
        EXPECT_FLOAT_EQ(car.CurrentSteerAngle(), c.expected);
    }
}

TEST_F(NewCarControllerTest, InputsAreClampedAndPublished) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float accel, footbrake;
        float accelInput, brakeInput;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {2.f, -3.f, 1.f, 1.f, "above the ranges"},
        {-0.5f, 0.7f, 0.f, 0.f, "below them: no negative throttle, no positive foot brake"},
        {0.25f, -0.5f, 0.25f, 0.5f, "inside: the foot brake is negated"},
        {nan, nan, 0.f, 0.f, "not a number reads as 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // The foot brake argument runs from -1 to 0 and is published with its sign turned: -0.5
        // becomes 0.5, and 0.7 is cut to 0.
        car.Move(0.f, c.accel, c.footbrake, 0.f);
        EXPECT_EQ(car.AccelInput, c.accelInput);
        EXPECT_EQ(car.BrakeInput, c.brakeInput);
        for (int i = 0; i < 4; ++i) {
            // A NaN that slipped past the clamp would reach the wheel colliders, so the outputs
            // are checked as well as the inputs.
            EXPECT_FALSE(std::isnan(motor(i)) || std::isnan(brake(i)));
        }
    }
}

TEST_F(NewCarControllerTest, FootBrakeBrakesFastForwardMotionAndOtherwiseReverses) {
    struct Case {
        Vec3 velocity; // m/s; the car faces +Z
        bool brakes;
        const char* reason;
    };
    // Braking needs both enough speed and a motion close to the heading. The two slanted cases are
    // near 36 and 40 km/h, far above 5, so the angle alone decides them; the limit lies between 45
    // and 63 degrees.
    const std::vector<Case> cases = {
        {Vec3(0.f), false, "standing: backs up"},
        {Vec3(0.f, 0.f, 1.f), false, "3.6 km/h forward is below 5 speed units"},
        {Vec3(0.f, 0.f, 10.f), true, "36 km/h forward: brakes"},
        {Vec3(7.f, 0.f, 7.f), true, "45 degrees off the heading still brakes"},
        {Vec3(10.f, 0.f, 5.f), false, "63 degrees off the heading backs up"},
        {Vec3(0.f, 0.f, -10.f), false, "already going backwards: drives on backwards"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        rig.rb.setVelocity(c.velocity);
        car.Move(0.f, 0.f, -1.f, 0.f);
        for (int i = 0; i < 4; ++i) {
            if (c.brakes) {
                EXPECT_EQ(brake(i), car.brakeTorque);
                EXPECT_EQ(motor(i), 0.f);
            } else {
                EXPECT_EQ(brake(i), 0.f);
                EXPECT_EQ(motor(i), -car.reverseTorque);
            }
        }
    }
}

TEST_F(NewCarControllerTest, DriveTypeSharesTheFullTorqueAmongTheDrivenWheels) {
    struct Case {
        NewCarController::CarDriveType type;
        std::array<float, 4> torque;
        const char* reason;
    };
    // The full torque of 2500 is split into four parts of 625 or two of 1250. Since the car is
    // reused, the zeros also show that wheels no longer driven lose the torque of the case before.
    const std::vector<Case> cases = {
        {NewCarController::CarDriveType::FourWheelDrive, {625.f, 625.f, 625.f, 625.f}, "4WD"},
        {NewCarController::CarDriveType::FrontWheelDrive, {1250.f, 1250.f, 0.f, 0.f}, "front"},
        {NewCarController::CarDriveType::RearWheelDrive, {0.f, 0.f, 1250.f, 1250.f}, "rear"},
    };
    EXPECT_EQ(car.driveType, NewCarController::CarDriveType::FourWheelDrive) << "the default";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        car.driveType = c.type;
        car.Move(0.f, 1.f, 0.f, 0.f);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(motor(i), c.torque[static_cast<std::size_t>(i)]) << "wheel " << i;
            EXPECT_EQ(brake(i), 0.f);
        }
    }
}

TEST_F(NewCarControllerTest, HandbrakeHoldsTheRearWheelsUntilReleased) {
    car.m_MaxHandbrakeTorque = 8000.f;
    car.Move(0.f, 0.f, 0.f, 0.5f);
    EXPECT_EQ(brake(0), 0.f);
    EXPECT_EQ(brake(1), 0.f);
    // Half the hand brake input gives half of 8000, on the rear pair only.
    EXPECT_EQ(brake(2), 4000.f);
    EXPECT_EQ(brake(3), 4000.f);
    // An input of 0 has to write the brake torque back to 0, or the rear wheels would stay locked.
    car.Move(0.f, 0.f, 0.f, 0.f);
    EXPECT_EQ(brake(2), 0.f);
    EXPECT_EQ(brake(3), 0.f);
}

TEST_F(NewCarControllerTest, TheLaterOfTwoMoveCallsWins) {
    // Inputs of separate calls are not combined: the second call's zero throttle wipes out the
    // first call's full throttle, and the other way round below.
    car.Move(0.f, 1.f, 0.f, 0.f);
    car.Move(0.f, 0.f, -1.f, 0.f);
    EXPECT_EQ(car.AccelInput, 0.f);
    EXPECT_EQ(car.BrakeInput, 1.f);
    EXPECT_EQ(motor(0), -car.reverseTorque);

    car.Move(0.f, 0.f, -1.f, 0.f);
    car.Move(0.f, 1.f, 0.f, 0.f);
    EXPECT_EQ(car.AccelInput, 1.f);
    EXPECT_EQ(car.BrakeInput, 0.f);
    EXPECT_FLOAT_EQ(motor(0), 625.f);
}

TEST_F(NewCarControllerTest, MeshesOfTheFirstColWheelsFollowTheirColliders) {
    car.colWheels = 2;
    for (auto* mesh : rig.meshes) {
        // A height no wheel pose would give, so any mesh that Move leaves alone is easy to tell
        // from one that it places.
        mesh->node().setPosition(Vec3(0.f, -50.f, 0.f));
    }
    car.Move(0.f, 0.f, 0.f, 0.f);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Vec3 position;
        eng::Quat rotation;
        rig.wheels[i]->getWorldPose(position, rotation);
        const eng::Node& mesh = rig.meshes[i]->node();
        if (i < 2) {
            EXPECT_LT(glm::distance(mesh.position(), position), 1e-4f);
            EXPECT_LT(eng::angleBetween(mesh.rotation(), rotation), 1e-2f);
        } else {
            EXPECT_EQ(mesh.position().y, -50.f);
        }
    }
    car.colWheels = 9; // more than there are wheels: the arrays bound it
    car.Move(0.f, 0.f, 0.f, 0.f);
    // Mesh 3 was left at -50 by the first call, so a height above 0 shows that it is now included.
    EXPECT_GT(rig.meshes[3]->node().position().y, 0.f);
}

// The car on the ground, driven through the wheel colliders.
TEST_F(NewCarControllerTest, ThrottleDrivesForwardAndFootBrakeBacksAStoppedCar) {
    const float startZ = rig.body.node().position().z;
    rig.drive(1.f);
    runFor(3.f);
    EXPECT_GT(rig.body.node().position().z - startZ, 3.f);
    EXPECT_GT(rig.forwardSpeed(), 2.f);
    EXPECT_NEAR(car.CurrentSpeed(), rig.rb.speed() * 3.6f, 1e-3f) << "km/h";

    // One held input does both jobs: it brakes while the car rolls forward fast enough, then
    // reverses it once the speed has dropped below the threshold.
    rig.drive(0.f, -1.f);
    runFor(8.f);
    EXPECT_LT(rig.forwardSpeed(), -0.5f) << "braked to a stop, then backing up";
}

TEST(NewCarControllerPhysicsTest, FootBrakeStopsSoonerThanRollingOut) {
    // Two identical cars, driven alike for 3 s; then one brakes and the other coasts.
    eng::test::SceneFixture braking;
    eng::test::SceneFixture coasting;
    TouchCarRig braked(braking);
    TouchCarRig rolled(coasting);
    braked.drive(1.f);
    rolled.drive(1.f);
    braking.runFor(3.f);
    coasting.runFor(3.f);
    const float speed = braked.forwardSpeed();
    // The losses below can be compared only if both cars start from the same speed.
    ASSERT_NEAR(rolled.forwardSpeed(), speed, 1e-3f);

    braked.drive(0.f, -1.f);
    rolled.drive(0.f);
    // Half a second is short enough that the braked car is still moving forward; a longer run
    // could take it into reverse.
    braking.runFor(0.5f);
    coasting.runFor(0.5f);
    const float brakeLoss = speed - braked.forwardSpeed();
    const float rollLoss = speed - rolled.forwardSpeed();
    EXPECT_GT(brakeLoss, 1.f);
    EXPECT_GT(brakeLoss, 4.f * rollLoss);
    EXPECT_GT(braked.forwardSpeed(), 0.f) << "still rolling forward: braking, not reversing";
}

TEST_F(NewCarControllerTest, TopSpeedCapsTheBody) {
    car.topSpeed = 10.f; // km/h
    rig.drive(1.f);
    for (int i = 0; i < 200; ++i) {
        frame();
        // Capped before each world step: one step's gain at most on top.
        ASSERT_LE(car.CurrentSpeed(), 11.f) << "frame " << i;
    }
    // Without a lower bound, a car that hardly moved would also pass the cap check in the loop.
    EXPECT_GT(car.CurrentSpeed(), 9.f);
    // Gears are counted from 0, so the top one is gearCount - 1.
    EXPECT_EQ(car.CurrentGear(), car.gearCount - 1) << "at top speed, in top gear";
    EXPECT_GT(car.Revs(), 0.9f);
}

TEST_F(NewCarControllerTest, GearsAndRevsRiseWithSpeed) {
    // A low top speed in km/h lets the car pass through several gears within the 250 frames.
    car.topSpeed = 40.f;
    rig.drive(1.f);
    int gear = car.CurrentGear();
    EXPECT_EQ(gear, 0);
    for (int i = 0; i < 250; ++i) {
        frame();
        ASSERT_GE(car.CurrentGear(), gear) << "never shifts down while accelerating";
        // Keeping the latest gear makes each frame compare with the one before, so a single
        // downshift anywhere fails the test.
        gear = car.CurrentGear();
        ASSERT_GE(car.Revs(), 0.f);
        ASSERT_LE(car.Revs(), car.revRangeBoundary);
    }
    EXPECT_GE(gear, 2);
}

TEST_F(NewCarControllerTest, TurningTheOnScreenWheelClockwiseTurnsTheCarRight) {
    rig.wheel.wheelAngle = 100.f;
    // Nobody holds the wheel in this test, so a nonzero release speed would turn it back and
    // straighten the car.
    rig.wheel.wheelReleasedSpeed = 0.f; // keep the angle while not held
    rig.drive(0.6f);
    runFor(3.f);
    const Vec3 heading = rig.body.node().forward();
    // The car starts out facing +Z with +X to its right. A value of 0.2 is a turn of about 12
    // degrees.
    EXPECT_GT(heading.x, 0.2f) << "turned towards +X";
    EXPECT_GT(rig.body.node().position().x, 0.5f);
}

} // namespace

namespace {

TEST(NewCarControllerPhysicsTest, TractionControlCutsTheTorqueOfSpinningWheels) {
    struct Case {
        float control;
        bool cuts;
    };
    // Each setting gets its own scene, so wheel spin from the first run cannot affect the second.
    for (const Case c : {Case{0.f, false}, Case{1.f, true}}) {
        SCOPED_TRACE(c.control);
        eng::test::SceneFixture scene;
        TouchCarRig rig(scene);
        for (auto* wheel : rig.wheels) {
            wheel->forwardFriction.stiffness = 0.1f; // ice: full throttle spins the wheels
        }
        rig.car.tractionControl = c.control;
        rig.drive(1.f);
        scene.runFor(1.f);
        const float full = rig.car.fullTorqueOverAllWheels / 4.f;
        if (c.cuts) {
            // With full control the slipping wheel must drop below half of its share, under 312.5
            // of 625; with control at 0 it keeps the full share however much it spins.
            EXPECT_LT(rig.wheels[0]->motorTorque, 0.5f * full);
        } else {
            EXPECT_FLOAT_EQ(rig.wheels[0]->motorTorque, full);
        }
    }
}

} // namespace
