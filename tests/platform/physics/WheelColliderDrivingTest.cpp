/*
 * Compares the driving behaviour of a four-wheeled car with results worked out by hand: resting
 * load, rolling on a slope, acceleration, braking distance, steering, body roll, wheel rpm and
 * ride height. Each case builds a WheelTestScene, lets it settle so that spring motion does not
 * blur the readings, applies torque, brake or steer, and runs for a fixed time. The formulas treat
 * the car and its spinning wheels as one mass, using the constants below. Tolerances are mostly a
 * few percent, because the simulation advances in finite steps.
 */
#include "WheelTestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace eng::test {
namespace {

// Enters the expected wheel loads and the slope acceleration, so it has to match the gravity the
// scene runs with.
constexpr float kGravity = 9.81f;
// Rolling inertia of the four wheels seen at the ground: 4 x (0.5 m r^2) / r^2.
constexpr float kWheelMassAtGround = 4.f * 0.5f * 20.f;

// Brakes must make no difference on level ground: in both cases the four contact forces add up to
// the car's weight, and the car may drift less than a millimetre in five seconds.
TEST(WheelColliderDrivingTest, CarSettlesOnItsSuspensionAndStaysPut) {
    struct Case {
        const char* reason;
        float brake;
    };
    const std::vector<Case> cases = {{"rolling free", 0.f}, {"brakes on", 1000.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        WheelTestScene scene;
        scene.setAll(0.f, c.brake);
        scene.settle();
        float load = 0.f;
        for (WheelCollider* wheel : scene.wheels) {
            WheelHit hit;
            ASSERT_TRUE(wheel->getGroundHit(hit));
            EXPECT_NEAR(hit.normal.y, 1.f, 1e-5f);
            load += hit.force;
        }
        EXPECT_NEAR(load, WheelTestScene::kMass * kGravity,
                    0.01f * WheelTestScene::kMass * kGravity)
            << "the suspensions carry the car's weight";
        EXPECT_NEAR(scene.position().y, WheelTestScene::kRestHeight, 0.01f) << "rests at target";

        const Vec3 before = scene.position();
        scene.runFor(5.f);
        // Only x and z count as drift; the height has its own check above.
        const Vec3 drift = scene.position() - before;
        EXPECT_LT(std::hypot(drift.x, drift.z), 1e-3f);
        EXPECT_LT(glm::length(scene.body->velocity()), 1e-3f);
        for (WheelCollider* wheel : scene.wheels) {
            EXPECT_LT(std::fabs(wheel->rpm()), 0.1f);
        }
    }
}

// On a 10 degree slope, braked wheels hold like static friction and tyres hold sideways; free
// wheels facing downhill roll down at g sin(slope) less what spinning up the wheels takes.
TEST(WheelColliderDrivingTest, OnASlopeHeldWheelsStayPutAndFreeWheelsRollDown) {
    const float slope = glm::radians(10.f);
    // Gravity pulls on the car's mass alone, but the pull must also spin up the wheels, which act
    // like 40 kg more. For a 1000 kg car, 9.81 x sin(10°) = 1.70 m/s² would drop to about 1.64.
    const float rolling = kGravity * std::sin(slope) * WheelTestScene::kMass /
                          (WheelTestScene::kMass + kWheelMassAtGround);
    struct Case {
        const char* reason;
        // Turning about +X tips the car's forward axis, +Z, downhill; turning about +Z raises the
        // +X side, so the car stands across the slope.
        Vec3 tiltAxis;
        float brake;
        float acceleration;
    };
    const std::vector<Case> cases = {
        {"facing downhill, braked: held", Vec3(1, 0, 0), 1000.f, 0.f},
        {"facing downhill, free: rolls down", Vec3(1, 0, 0), 0.f, rolling},
        {"across the slope, free: tyres hold sideways", Vec3(0, 0, 1), 0.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        WheelTestScene scene;
        const Quat tilt = glm::angleAxis(slope, c.tiltAxis);
        GameObject& ground = *scene.engine.find("ground");
        ground.node().setRotation(tilt);
        // Ground centre and car are turned about the origin by the same rotation, so the car keeps
        // its rest height measured along the slope's normal.
        ground.node().setPosition(tilt * Vec3(0.f, -0.5f, 0.f));
        scene.car->node().setRotation(tilt);
        scene.car->node().setPosition(tilt * Vec3(0.f, WheelTestScene::kRestHeight, 0.f));
        // Strong brakes hold the car while its springs settle. The case's own brake is set only
        // afterwards, so the free car starts its two seconds from rest.
        scene.setAll(0.f, 1e4f);
        scene.settle(2.f);
        scene.setAll(0.f, c.brake);
        const Vec3 start = scene.position();
        scene.runFor(2.f);
        if (c.acceleration == 0.f) {
            EXPECT_LT(glm::length(scene.position() - start), 1e-4f) << "no creeping";
        } else {
            EXPECT_NEAR(scene.forwardSpeed(), c.acceleration * 2.f, 0.03f * c.acceleration * 2.f);
        }
    }
}

// The sign of the torque carries through to the expected speed, so one formula serves both
// directions; only the tolerance needs the absolute value. Because the car may be asleep by then,
// this also shows that motor torque gets it moving again.
TEST(WheelColliderDrivingTest, MotorTorqueDrivesTheCarAtTheRateItAllows) {
    struct Case {
        const char* reason;
        float torque;
    };
    const std::vector<Case> cases = {{"forwards", 300.f}, {"backwards", -300.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        WheelTestScene scene;
        scene.settle(); // long enough for the body to fall asleep
        scene.setRear(c.torque, 0.f);
        scene.runFor(3.f);
        // Two driven wheels push with T / r; the car and the wheels' spin share it.
        const float acceleration =
            2.f * c.torque / WheelTestScene::kRadius / (WheelTestScene::kMass + kWheelMassAtGround);
        EXPECT_NEAR(scene.forwardSpeed(), acceleration * 3.f,
                    0.03f * std::fabs(acceleration) * 3.f);
        EXPECT_LT(std::fabs(scene.position().x), 0.01f) << "drives straight";
        EXPECT_NEAR(scene.car->node().forward().z, 1.f, 1e-4f);
    }
}

TEST(WheelColliderDrivingTest, BrakesStopTheCarAndHoldIt) {
    WheelTestScene scene;
    scene.settle();
    scene.setRear(300.f, 0.f);
    scene.runFor(3.f);
    const float speed = scene.forwardSpeed();
    ASSERT_GT(speed, 4.f);

    const float brake = 500.f;
    // Also sets the motor torque back to zero, so the brakes do not work against the drive.
    scene.setAll(0.f, brake);
    const float start = scene.position().z;
    int steps = 0;
    // The cap of 500 frames ends the loop if the car never stops; the distance check after it then
    // judges the result.
    while (scene.forwardSpeed() > 0.01f && steps < 500) {
        scene.frame();
        ++steps;
    }
    // Four brakes decelerate car and wheels together at 4 T / r / (m + wheel mass at ground).
    const float deceleration =
        4.f * brake / WheelTestScene::kRadius / (WheelTestScene::kMass + kWheelMassAtGround);
    // Stopping distance is v² / (2a): from 5 m/s at 4 m/s² it would be 25 / 8 = 3.1 m.
    EXPECT_NEAR(scene.position().z - start, speed * speed / (2.f * deceleration),
                0.1f * speed * speed / (2.f * deceleration));

    scene.runFor(1.f); // the body rocks back on its springs by a few millimetres
    const Vec3 stopped = scene.position();
    scene.runFor(3.f);
    EXPECT_LT(glm::length(scene.position() - stopped), 1e-4f) << "held, no creeping";
    for (WheelCollider* wheel : scene.wheels) {
        EXPECT_EQ(wheel->rpm(), 0.f);
    }
}

TEST(WheelColliderDrivingTest, SteeringTurnsTowardsTheSteeredSide) {
    struct Case {
        const char* reason;
        float steer;
        float side; // expected sign of x and of the heading's x
    };
    const std::vector<Case> cases = {
        {"positive steer turns right (+X)", 20.f, 1.f},
        {"negative steer turns left (-X)", -20.f, -1.f},
        {"no steer keeps straight", 0.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        WheelTestScene scene;
        scene.settle(1.f);
        scene.setFrontSteer(c.steer);
        scene.setRear(200.f, 0.f);
        scene.runFor(3.f);
        const Vec3 heading = scene.car->node().forward();
        if (c.side == 0.f) {
            EXPECT_LT(std::fabs(scene.position().x), 0.01f);
            EXPECT_LT(std::fabs(heading.x), 1e-3f);
        } else {
            // Multiplying by the expected sign lets one comparison serve both turns: for a left
            // turn, x = -2 times -1 gives 2.
            EXPECT_GT(scene.position().x * c.side, 0.5f);
            EXPECT_GT(heading.x * c.side, 0.2f);
        }
        WheelHit hit;
        ASSERT_TRUE(scene.wheels[0]->getGroundHit(hit));
        // Turning the heading by a positive angle about +Y swings +Z towards +X, the same sense as
        // positive steer.
        const Vec3 steered = glm::angleAxis(glm::radians(c.steer), Vec3(0, 1, 0)) * heading;
        EXPECT_NEAR(glm::dot(hit.forwardDir, steered), 1.f, 1e-3f) << "steered about up";
        // Up cross forward gives the right-hand side: +Y cross +Z is +X.
        EXPECT_NEAR(glm::dot(hit.sidewaysDir, glm::cross(Vec3(0, 1, 0), hit.forwardDir)), 1.f,
                    1e-3f);
    }
}

TEST(WheelColliderDrivingTest, RaisingTheForceApplicationPointReducesBodyRoll) {
    // Runs the same turn in a fresh scene, so the height at which the tyre forces act is the only
    // difference between the two results.
    const auto rollInTurn = [](float applicationHeight) {
        WheelTestScene scene;
        for (WheelCollider* wheel : scene.wheels) {
            wheel->forceAppPointDistance = applicationHeight;
        }
        scene.settle(1.f);
        scene.setFrontSteer(20.f);
        scene.setRear(200.f, 0.f);
        float roll = 0.f;
        for (int i = 0; i < 150; ++i) {
            scene.frame();
            // The height component of the right axis is the sine of the lean, zero when level. The
            // absolute value ignores the side, and the maximum keeps the worst moment of the turn.
            roll = std::max(roll, std::fabs(scene.car->node().right().y));
        }
        return roll;
    };
    const float atGround = rollInTurn(0.f);
    // Sideways tyre forces tip the body through their lever arm to the centre of mass. Applied at
    // that height the arm nearly vanishes, and so does most of the roll.
    const float atCentreOfMass = rollInTurn(WheelTestScene::kRestHeight);
    EXPECT_GT(atGround, 0.005f) << "the turn leans the body";
    EXPECT_LT(atCentreOfMass, 0.3f * atGround);
}

// The roll about the axle from a wheel pose, radians in (-pi, pi].
float rollOf(const WheelCollider& wheel) {
    Vec3 position;
    Quat rotation;
    wheel.getWorldPose(position, rotation);
    // Takes the mount's rotation and the steering out of the pose, which leaves the spin about the
    // wheel's own X axis.
    const Quat local = glm::inverse(wheel.node().rotation() *
                                    glm::angleAxis(glm::radians(wheel.steerAngle), Vec3(0, 1, 0))) *
                       rotation;
    // A turn by a about X has x = sin(a/2) and w = cos(a/2): for 90 degrees both are 0.707, atan2
    // gives 45, doubled 90. The negated quaternion means the same rotation but yields a result one
    // full turn away, so differences need wrapping.
    return 2.f * std::atan2(local.x, local.w);
}

TEST(WheelColliderDrivingTest, RollingWheelTurnsAtSpeedOverCircumference) {
    WheelTestScene scene;
    scene.settle(1.f);
    scene.setRear(300.f, 0.f);
    scene.runFor(3.f);
    // Driven wheels turn slightly faster than the road passes; a second without torque lets that
    // slip fade before rpm is compared with speed.
    scene.setRear(0.f, 0.f); // coast
    scene.runFor(1.f);
    const float speed = scene.forwardSpeed();
    const float expectedRpm =
        speed / (2.f * std::numbers::pi_v<float> * WheelTestScene::kRadius) * 60.f;
    for (WheelCollider* wheel : scene.wheels) {
        EXPECT_NEAR(wheel->rpm(), expectedRpm, 0.02f * expectedRpm);
    }

    // The pose's roll advances by distance / radius.
    const float z0 = scene.position().z;
    const float roll0 = rollOf(*scene.wheels[2]);
    scene.frames(5);
    const float travelled = scene.position().z - z0;
    float turned = rollOf(*scene.wheels[2]) - roll0;
    // Wraps the difference into half a turn either way, so the five frames must cover less than
    // half a circumference. With a radius of 0.5 at 5 m/s they cover 0.5 m, or 1 radian.
    turned = std::remainder(turned, 2.f * std::numbers::pi_v<float>);
    EXPECT_NEAR(turned, travelled / WheelTestScene::kRadius,
                0.03f * travelled / WheelTestScene::kRadius);
}

TEST(WheelColliderDrivingTest, MovingTheSuspensionCentreLiftsOrLowersTheBody) {
    struct Case {
        const char* reason;
        float centreShift;
    };
    const std::vector<Case> cases = {{"centre down raises the body", -0.1f},
                                     {"centre up lowers the body", 0.08f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        WheelTestScene scene;
        scene.settle(2.f);
        const float before = scene.position().y;
        for (WheelCollider* wheel : scene.wheels) {
            wheel->center.y += c.centreShift;
        }
        scene.settle(2.f);
        // The wheels stay on the ground, so the body moves by the opposite of the shift: centres
        // 0.1 lower put it 0.1 higher.
        EXPECT_NEAR(scene.position().y - before, -c.centreShift, 0.005f);
        Vec3 wheelCentre;
        Quat rotation;
        scene.wheels[0]->getWorldPose(wheelCentre, rotation);
        EXPECT_NEAR(wheelCentre.y, WheelTestScene::kRadius, 0.005f) << "wheel stays on the ground";
    }
}

} // namespace
} // namespace eng::test
