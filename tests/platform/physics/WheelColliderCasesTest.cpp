/*
 * Checks how wheel colliders behave at the edges of their range: hanging free, probing different
 * things underneath, sliding locked, given unusable settings, losing a wheel, standing on a
 * movable body and being teleported. Tests of a single wheel hang it from a kinematic hoist; the
 * others use the four-wheeled car of WheelTestScene, mostly settled on its springs first. A test
 * changes a setting, runs simulated time and then reads rpm, ground hit or pose, because the
 * wheels respond as frames run. Each run builds its own scene, so nothing carries over between
 * cases.
 */
#include "WheelTestScene.h"

#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <vector>

namespace eng::test {
namespace {

// The expected sliding deceleration is a share of this, so it has to equal the magnitude of the
// scene's gravity.
constexpr float kGravity = 9.81f;

TEST(WheelColliderCasesTest, AirborneWheelHangsAtFullTravelAndSpinsUpFreely) {
    SceneFixture scene;
    GameObject& hoist = scene.object("hoist");
    hoist.node().setPosition(Vec3(0.f, 10.f, 0.f));
    // Kinematic, so the hoist stays at y = 10 while time runs and the expected wheel position is a
    // fixed number.
    scene.add<RigidBody>(hoist).setKinematic(true);
    GameObject& mount = scene.object("wheel", &hoist);
    mount.node().setLocalPosition(Vec3(1.f, 0.f, 0.f));
    WheelCollider& wheel = scene.add<WheelCollider>(mount);
    // Without damping nothing but the motor acts on the spin, which the closed formula below
    // relies on.
    wheel.wheelDampingRate = 0.f;
    wheel.motorTorque = 50.f;
    scene.runFor(1.f);

    EXPECT_FALSE(wheel.isGrounded());
    WheelHit hit;
    EXPECT_FALSE(wheel.getGroundHit(hit));
    Vec3 position;
    Quat rotation;
    wheel.getWorldPose(position, rotation);
    EXPECT_NEAR(position.x, 1.f, 1e-5f);
    // With nothing underneath, the suspension extends completely: a travel of 0.3 puts the wheel
    // centre at 9.7.
    EXPECT_NEAR(position.y, 10.f - wheel.suspensionDistance, 1e-5f);
    // Free spin: omega = T t / I with I = 0.5 m r^2.
    const float inertia = 0.5f * wheel.mass * wheel.radius * wheel.radius;
    const float expectedRpm = 50.f * 1.f / inertia * 60.f / (2.f * std::numbers::pi_v<float>);
    EXPECT_NEAR(wheel.rpm(), expectedRpm, 0.005f * expectedRpm);

    wheel.motorTorque = 0.f;
    wheel.brakeTorque = 50.f; // stops it in one second
    // The brake equals the earlier motor torque, so it needs the same one second to undo the spin.
    // The extra 0.05 s absorbs rounding, and the exact zero below shows that the brake stops the
    // wheel without turning it backwards.
    scene.runFor(1.05f);
    EXPECT_EQ(wheel.rpm(), 0.f);
}

// A wheel hanging 1.2 m above something: it reaches 0.8 m (travel 0.3 + radius 0.5).
TEST(WheelColliderCasesTest, GroundProbeFindsTheSolidColliderUnderneath) {
    struct Case {
        const char* reason;
        float
            top; // height of the thing's top; < 0.4 is out of reach, > 1.2 holds the probe's start
        bool sphere;
        bool dynamic;
        bool trigger;
    };
    const std::vector<Case> cases = {
        {"static box in reach", 0.7f, false, false, false},
        {"static sphere in reach", 0.6f, true, false, false},
        {"a body's box", 0.5f, false, true, false},
        {"a trigger is no ground", 0.7f, false, false, true},
        {"out of reach", 0.3f, false, false, false},
        {"a box around the probe's start is no ground", 1.5f, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        SceneFixture scene;
        // Keeps the dynamic case's box from falling during the frame, so its top is still at c.top
        // when the wheel probes.
        PhysicsWorld::of(scene.engine).setGravity(Vec3(0.f));
        GameObject& thing = scene.object("thing");
        Collider* collider = nullptr;
        if (c.sphere) {
            // The sphere has radius 1, so its centre goes 1 m below the wanted top; the box
            // further down is 1 m high and goes half a metre below.
            thing.node().setPosition(Vec3(0.f, c.top - 1.f, 0.f));
            collider = &scene.add<SphereCollider>(thing);
            static_cast<SphereCollider*>(collider)->radius = 1.f;
        } else {
            thing.node().setPosition(Vec3(0.f, c.top - 0.5f, 0.f));
            collider = &scene.add<BoxCollider>(thing);
            static_cast<BoxCollider*>(collider)->size = Vec3(4.f, 1.f, 4.f);
        }
        collider->isTrigger = c.trigger;
        if (c.dynamic) {
            scene.add<RigidBody>(thing);
        }
        GameObject& hoist = scene.object("hoist");
        hoist.node().setPosition(Vec3(0.f, 1.2f, 0.f));
        scene.add<RigidBody>(hoist).setKinematic(true);
        WheelCollider& wheel = scene.add<WheelCollider>(scene.object("wheel", &hoist));
        scene.frame();

        // The probe starts at 1.2 and ends at 1.2 - 0.8 = 0.4. The box with its top at 1.5 spans
        // 0.5 to 1.5 and so encloses the start, which must not count as ground.
        const bool reachable = c.top >= 0.4f && c.top < 1.2f && !c.trigger;
        EXPECT_EQ(wheel.isGrounded(), reachable);
        WheelHit hit;
        if (reachable && wheel.getGroundHit(hit)) {
            EXPECT_EQ(hit.collider, collider);
            EXPECT_NEAR(hit.point.y, c.top, 1e-4f);
            EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);
            Vec3 centre;
            Quat rotation;
            wheel.getWorldPose(centre, rotation);
            // The wheel rests on the contact: a top at 0.5 with radius 0.5 puts the centre at 1.0,
            // which is 0.2 below the mount.
            EXPECT_NEAR(centre.y, c.top + wheel.radius, 1e-4f) << "seated on the contact";
        }
    }
}

TEST(WheelColliderCasesTest, LockedWheelsShowNoSpinWhileTheCarSlides) {
    WheelTestScene scene;
    scene.settle(1.f);
    scene.body->setVelocity(Vec3(0.f, 0.f, 8.f));
    scene.setAll(0.f, 1e5f);
    scene.frame();
    const float startSpeed = scene.forwardSpeed();
    // Counts the frame already run. The start speed was read after that frame, so steps - 1 frames
    // of 0.02 s lie between the two speed readings.
    int steps = 1;
    // Slowing from 8 to 2 m/s at about 4.9 m/s² takes some 61 frames; the cap of 200 ends the loop
    // if the car fails to slow down.
    while (scene.forwardSpeed() > 2.f && steps < 200) {
        for (WheelCollider* wheel : scene.wheels) {
            EXPECT_EQ(wheel->rpm(), 0.f);
            WheelHit hit;
            ASSERT_TRUE(wheel->getGroundHit(hit));
            EXPECT_NEAR(hit.forwardSlip, -1.f, 1e-3f);
        }
        scene.frame();
        ++steps;
    }
    // Sliding on the forward curve's asymptote (0.5) decelerates at 0.5 g.
    const float deceleration = (startSpeed - scene.forwardSpeed()) / ((steps - 1) * 0.02f);
    EXPECT_NEAR(deceleration, 0.5f * kGravity, 0.05f * 0.5f * kGravity);
}

// End state of one scripted drive, compared byte by byte. Keep it to plain values without padding,
// since indeterminate padding bytes could make equal runs compare unequal.
struct RunRecord {
    Vec3 position;
    Quat rotation;
    Vec3 velocity;
    float rpm[4];
};

// Drives a fresh scene through fixed inputs: motor, steering both ways, a suspension centre moved
// in mid-run, then brakes. Any dependence on leftover state or varying order would show up in the
// returned record.
RunRecord scriptedRun() {
    WheelTestScene scene;
    scene.settle(1.f);
    scene.setRear(400.f, 0.f);
    scene.setFrontSteer(15.f);
    scene.runFor(2.f);
    scene.setFrontSteer(-25.f);
    scene.wheels[0]->center.y = -0.05f;
    scene.runFor(1.f);
    scene.setRear(0.f, 300.f);
    scene.runFor(1.f);
    RunRecord record{scene.position(), scene.car->node().rotation(), scene.body->velocity(), {}};
    for (int i = 0; i < 4; ++i) {
        record.rpm[i] = scene.wheels[i]->rpm();
    }
    return record;
}

TEST(WheelColliderCasesTest, IdenticalRunsEndBitIdentical) {
    const RunRecord first = scriptedRun();
    const RunRecord second = scriptedRun();
    // Guards against a hollow pass: two cars that never moved would also be identical.
    EXPECT_GT(glm::length(first.position), 5.f) << "the script drove somewhere";
    EXPECT_EQ(std::memcmp(&first, &second, sizeof(RunRecord)), 0);
}

TEST(WheelColliderCasesTest, BadSettingsLogOnceAndIdleTheWheel) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* reason;
        // A plain function pointer, so the lambdas cannot capture. They can still read nan because
        // it is constexpr.
        void (*spoil)(WheelCollider&);
        const char* line;
    };
    const std::vector<Case> cases = {
        {"zero radius", [](WheelCollider& w) { w.radius = 0.f; },
         "WheelCollider on 'wheel': radius must be a positive number; the wheel is idle"},
        {"NaN motor torque", [](WheelCollider& w) { w.motorTorque = nan; },
         "WheelCollider on 'wheel': motorTorque, brakeTorque and steerAngle must be numbers; "
         "the wheel is idle"},
        {"NaN brake torque", [](WheelCollider& w) { w.brakeTorque = nan; },
         "WheelCollider on 'wheel': motorTorque, brakeTorque and steerAngle must be numbers; "
         "the wheel is idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        WheelTestScene scene;
        scene.settle(1.f);
        WheelCollider& wheel = *scene.wheels[0];
        const float rpmBefore = wheel.rpm();
        c.spoil(wheel);
        scene.runFor(1.f);
        // The wheel stays spoiled for a whole second of steps, yet the message may appear only
        // once, and the next check allows no other line beside it.
        EXPECT_EQ(scene.log.count(c.line), 1);
        EXPECT_EQ(scene.log.lines().size(), 1u);
        EXPECT_FALSE(wheel.isGrounded());
        // An idle wheel keeps its last spin; it is neither driven, braked nor reset to zero.
        EXPECT_EQ(wheel.rpm(), rpmBefore) << "no spin either";
        EXPECT_LT(scene.car->node().up().y, 0.999f) << "that corner lost its support";

        // Restores all three settings whichever one the case spoiled, so the cases share one
        // recovery path.
        wheel.radius = WheelTestScene::kRadius;
        wheel.motorTorque = 0.f;
        wheel.brakeTorque = 0.f;
        scene.settle(2.f);
        EXPECT_TRUE(wheel.isGrounded()) << "works again once fixed";
        EXPECT_NEAR(scene.car->node().up().y, 1.f, 1e-4f);
    }
}

TEST(WheelColliderCasesTest, DisabledOrDestroyedWheelStopsCarryingItsCorner) {
    WheelTestScene scene;
    scene.settle(1.f);
    scene.wheels[0]->setEnabled(false);
    scene.runFor(1.f);
    EXPECT_FALSE(scene.wheels[0]->isGrounded());
    EXPECT_LT(scene.car->node().up().y, 0.999f) << "the front left corner dropped";

    scene.wheels[0]->setEnabled(true);
    scene.settle(2.f);
    EXPECT_NEAR(scene.car->node().up().y, 1.f, 1e-4f);
    EXPECT_NEAR(scene.position().y, WheelTestScene::kRestHeight, 1e-3f);

    scene.engine.destroy(&scene.wheels[1]->object());
    scene.runFor(1.f); // the other wheels must not see the destroyed one
    EXPECT_LT(scene.car->node().up().y, 0.999f);
    // Index 1 is left out because its wheel has been destroyed and the stored pointer must not be
    // used.
    for (int i : {0, 2, 3}) {
        EXPECT_TRUE(scene.wheels[i]->isGrounded());
    }
}

// Without gravity a car pressed onto a floating slab pushes it away and drives against it:
// every force the wheels give the car, the slab gets back, so the momentum stays zero.
TEST(WheelColliderCasesTest, DynamicGroundBodyTakesTheReaction) {
    WheelTestScene scene;
    PhysicsWorld::of(scene.engine).setGravity(Vec3(0.f));
    GameObject& slab = scene.object("slab");
    slab.node().setPosition(Vec3(0.f, 5.f, 0.f));
    RigidBody& slabBody = scene.add<RigidBody>(slab);
    slabBody.mass = 3000.f;
    // The slab is 0.2 m thick and centred at y = 5, so its top is at 5.1, the height from which
    // the car is placed.
    scene.add<BoxCollider>(slab).size = Vec3(20.f, 0.2f, 20.f);
    // Wheels pressed 0.1 m past their target compression.
    scene.car->node().setPosition(Vec3(0.f, 5.1f + WheelTestScene::kRadius + 0.05f, 0.f));
    scene.setRear(300.f, 0.f);
    scene.runFor(0.2f);

    ASSERT_TRUE(scene.wheels[2]->isGrounded());
    const Vec3 carMomentum = scene.body->velocity() * WheelTestScene::kMass;
    const Vec3 slabMomentum = slabBody.velocity() * slabBody.mass;
    EXPECT_GT(carMomentum.y, 100.f) << "pushed off the slab";
    EXPECT_GT(carMomentum.z, 50.f) << "driven along it";
    // The bound is relative: the leftover momentum may be at most a thousandth of what the car
    // gained.
    EXPECT_LT(glm::length(carMomentum + slabMomentum), 1e-3f * glm::length(carMomentum));
}

} // namespace
} // namespace eng::test

// Game code that moves a car by its node (a respawn, a teleport) must not have the wheels push
// at the new place while the body is still at the old one.
TEST(WheelColliderCasesTest, CarMovedByItsNodeLandsUprightAndStill) {
    eng::test::WheelTestScene scene;
    scene.settle();
    scene.car->node().setPosition(scene.position() + eng::Vec3(8.f, 0.f, 0.f));
    scene.frames(6);
    // Rounding can push up.y slightly past 1, where acos returns NaN, hence the clamp.
    const float tiltDegrees =
        glm::degrees(std::acos(glm::clamp(scene.car->node().up().y, -1.f, 1.f)));
    EXPECT_LT(tiltDegrees, 1.f);
    EXPECT_LT(glm::length(scene.body->velocity()), 0.1f);
    EXPECT_NEAR(scene.position().x, 8.f, 0.05f);
}
