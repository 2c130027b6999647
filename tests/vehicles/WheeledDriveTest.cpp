/*
 * Pins down the driving rules that three vehicle controllers share, and the pitch and wheel-angle
 * arithmetic in wheeled. One table of inputs and expected torques is run against each controller
 * type, with the hand brake key passed in. A row takes two frames: the first sets up the earlier
 * throttle and key state, the second applies the inputs under test, because coasting and hand
 * brake release depend on what went before.
 */
#include "support/SceneFixture.h"

#include "VehicleRig.h"
#include "platform/core/Time.h"
#include "vehicles/CarControllerCrane.h"
#include "vehicles/CarControllerEX.h"
#include "vehicles/CarControllerTruck.h"
#include "vehicles/WheeledDrive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace game {
namespace {

using eng::KeyCode;
using test::VehicleRig;

// Held is pressed for the second frame only; ReleasedNow is held in the first and let go in the
// second.
enum class HandBrake { Off, Held, ReleasedNow };

struct DriveCase {
    float priorThrottle; // throttle of the frame before (hand brake held then for ReleasedNow)
    float throttle;
    float steer;
    HandBrake handBrake;
    float frontSteer, rearMotor, rearBrake;
    const char* why;
};

// Full steer is 30 degrees and full throttle 25 torque, so -0.5 steers -15 and 0.5 drives 12.5.
// The coasting brake is 980 and the hand brake 50. At throttle 0 the motor torque is left as it
// was, so 12.5 stays from the frame before, except on hand brake release, which clears it.
const std::vector<DriveCase>& driveCases() {
    static const std::vector<DriveCase> cases = {
        {0.f, 0.5f, -0.5f, HandBrake::Off, -15.f, 12.5f, 0.f,
         "throttle drives the rear, steering turns the front"},
        {0.f, -1.f, 1.f, HandBrake::Off, 30.f, -25.f, 0.f, "negative throttle reverses"},
        {0.5f, 0.f, 0.f, HandBrake::Off, 0.f, 12.5f, 980.f,
         "coasting brakes the rear and keeps the last motor torque"},
        {0.5f, 0.f, 0.f, HandBrake::Held, 0.f, 12.5f, 50.f,
         "the hand brake replaces the coasting brake"},
        {0.f, 1.f, 0.f, HandBrake::Held, 0.f, 25.f, 50.f,
         "the hand brake under throttle brakes against the motor"},
        {0.5f, 0.f, 0.f, HandBrake::ReleasedNow, 0.f, 0.f, 0.f,
         "releasing the hand brake at 0 throttle leaves brake 0 and motor 0"},
        {1.f, 0.5f, 0.f, HandBrake::ReleasedNow, 0.f, 12.5f, 0.f,
         "releasing under throttle restores the drive torque"},
    };
    return cases;
}

// Runs the drive table on a fresh rig per row; frames of 0.05 s hold two physics steps.
template <class Controller> void checkDriveRules(KeyCode handBrakeKey) {
    for (const DriveCase& c : driveCases()) {
        SCOPED_TRACE(c.why);
        // Built anew so that no torque or key state carries over from one row to the next.
        eng::test::SceneFixture scene;
        VehicleRig<Controller> rig(scene);
        scene.keys.setGamepad(0.f, c.priorThrottle);
        if (c.handBrake == HandBrake::ReleasedNow) {
            scene.press(handBrakeKey);
        }
        scene.frame(0.05f);

        scene.keys.setGamepad(c.steer, c.throttle);
        if (c.handBrake == HandBrake::Held) {
            scene.press(handBrakeKey);
        } else if (c.handBrake == HandBrake::ReleasedNow) {
            scene.release(handBrakeKey);
        }
        scene.frame(0.05f);

        for (int i : {0, 1}) {
            EXPECT_FLOAT_EQ(rig.wheels[i]->steerAngle, c.frontSteer);
            EXPECT_FLOAT_EQ(rig.wheels[i]->motorTorque, 0.f) << "front wheels are not driven";
            EXPECT_FLOAT_EQ(rig.wheels[i]->brakeTorque, 0.f) << "front wheels are not braked";
        }
        for (int i : {2, 3}) {
            EXPECT_FLOAT_EQ(rig.wheels[i]->steerAngle, 0.f);
            EXPECT_FLOAT_EQ(rig.wheels[i]->motorTorque, c.rearMotor);
            EXPECT_FLOAT_EQ(rig.wheels[i]->brakeTorque, c.rearBrake);
        }
    }
}

TEST(WheeledDrive, TruckDriveRules) {
    checkDriveRules<CarControllerTruck>(test::kHandBrakeKey);
}
TEST(WheeledDrive, CraneVehicleDriveRules) {
    checkDriveRules<CarControllerCrane>(test::kHandBrakeKey);
}
TEST(WheeledDrive, KeylessDriveRulesUseLeftShiftAsHandBrake) {
    checkDriveRules<CarControllerEX>(KeyCode::LeftShift);
}

TEST(WheeledDrive, CoastingBrakeReturnsInTheFrameAfterTheHandBrakeRelease) {
    eng::test::SceneFixture scene;
    VehicleRig<CarControllerTruck> rig(scene);
    scene.press(test::kHandBrakeKey);
    scene.frame(0.05f);
    scene.release(test::kHandBrakeKey);
    scene.frame(0.05f);
    EXPECT_FLOAT_EQ(rig.wheels[2]->brakeTorque, 0.f);
    scene.frame(0.05f);
    EXPECT_FLOAT_EQ(rig.wheels[2]->brakeTorque, 980.f);
    // No throttle was given in these frames, so there is no earlier torque to keep.
    EXPECT_FLOAT_EQ(rig.wheels[2]->motorTorque, 0.f);
}

TEST(WheeledDrive, EnginePitchApproachesTheThrottleTarget) {
    struct Case {
        float pitch, throttle, dt, expected;
        const char* why;
    };
    // Ordinary comparisons with NaN are false, so such a throttle counts neither as driving nor as
    // coasting.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases = {
        {1.f, 1.f, 0.1f, 1.08f, "towards maxPitch 2 at 0.8 per second"},
        {1.f, -0.2f, 0.1f, 1.08f, "reverse throttle also pulls up"},
        {1.f, 0.f, 0.1f, 0.925f, "towards minPitch 0.5 at 1.5 per second"},
        {1.f, 0.f, 1.f, 0.5f, "the step is clamped: lands on minPitch, no overshoot"},
        {1.f, 1.f, 2.f, 2.f, "the step is clamped: lands on maxPitch"},
        {1.3f, 0.f, 0.f, 1.3f, "no time, no change"},
        {1.3f, nan, 0.1f, 1.3f, "a throttle that is not a number leaves the pitch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The pitch moves by a share of the remaining distance, rate times dt, capped at 1: 1 + (2
        // - 1) * 0.8 * 0.1 = 1.08, and 1 + (0.5 - 1) * 1.5 * 0.1 = 0.925. At dt 1 the downward
        // share would be 1.5, so the cap makes it land on 0.5.
        EXPECT_FLOAT_EQ(wheeled::enginePitch(c.pitch, c.throttle, 0.5f, 2.f, c.dt), c.expected);
    }
}

TEST(WheeledDrive, RollAngleWrapsIntoOneTurn) {
    struct Case {
        float rotation, rpm, dt, expected;
        const char* why;
    };
    const std::vector<Case> cases = {
        {123.f, 0.f, 0.02f, 123.f, "a still wheel keeps its angle"},
        {10.f, 60.f, 0.5f, 190.f, "one rpm is six degrees per second"},
        {350.f, 60.f, 0.1f, 26.f, "past a whole turn wraps round"},
        {0.f, -10.f, 0.02f, 358.8f, "negative rpm turns down through 0 to just under 360"},
        {5.f, -60.f, 1.5f, 185.f, "more than a turn backwards"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The angle gains rpm * 6 * dt and is then wrapped: 350 + 36 = 386 becomes 26, and 5 - 540
        // = -535 becomes 185 after two turns are added.
        const float angle = wheeled::rolledAngle(c.rotation, c.rpm, c.dt);
        EXPECT_NEAR(angle, c.expected, 1e-3f);
        EXPECT_GE(angle, 0.f);
        // 360 itself is allowed, since a tiny negative angle plus 360 can round to exactly 360 in
        // a float.
        EXPECT_LE(angle, 360.f);
    }
}

} // namespace
} // namespace game
