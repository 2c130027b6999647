/*
 * Tests a trailer from coupling to rolling: when the join key attaches or frees it, what changes
 * with that (joint, stand legs, hint icon, sound, wheel torque), where its centre of mass lies,
 * and how the wheel meshes follow the physics wheels. TrailerRig builds the scene and wires it
 * into a Trailer without running a frame, so a test can still alter the scene first. Tests then
 * set the gap and engine state, press the key or let physics run, and read the results. The
 * rolling tests disable the joint, since it pins the uncoupled trailer to the world.
 */
#include "support/SceneFixture.h"

#include "VehicleRig.h"
#include "keys/KeyController.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Image.h"
#include "vehicles/Trailer.h"
#include "vehicles/TruckEngineSwitch.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace game {

// Gives tests the spin angle that Trailer keeps for wheel 0 or 1. It stands outside the unnamed
// namespace so that code elsewhere can refer to it by name.
struct TrailerTestAccess {
    static float spin(const Trailer& t, int wheel) { return t.rotValue[wheel]; }
};

namespace {

using eng::KeyCode;
using eng::Vec3;

constexpr KeyCode kJoinKey = KeyCode::T;

// A trailer body on two rear wheel colliders (radius 0.3 m, 0.3 m travel, mounts 0.5 m above
// the ground), pinned at its front by the coupling joint (linear axes locked; to the world
// while uncoupled), over a static ground box with its top at y = 0; a kinematic truck body,
// the two coupling points as free objects, the stand legs, the hint icon and the coupling
// sound. The engine and mode controller is present only as the holder of startTruck_Bool.
struct TrailerRig : eng::test::SceneFixture {
    static constexpr float kRadius = 0.3f;

    TrailerRig() {
        add<eng::BoxCollider>(ground).size = Vec3(200.f, 1.f, 200.f);
        ground.node().setPosition(Vec3(0.f, -0.5f, 0.f));

        truckBody.setKinematic(true);
        add<eng::BoxCollider>(truckObject).size = Vec3(2.f, 1.f, 4.f);
        truckObject.node().setPosition(Vec3(0.f, 1.5f, 6.f));

        // The wheel mounts end up at y = 0.5, so a wheel of radius 0.3 starts 0.2 m clear of the
        // ground, within its 0.3 m travel.
        trailerObject.node().setPosition(Vec3(0.f, 1.f, 0.f));
        trailerBody.mass = 500.f;
        add<eng::BoxCollider>(trailerObject).size = Vec3(2.f, 0.6f, 4.f); // bottom 0.7 up
        trailerJoint.xMotion = eng::JointMotion::Locked;
        trailerJoint.yMotion = eng::JointMotion::Locked;
        trailerJoint.zMotion = eng::JointMotion::Locked;
        // The middle of the front face: half of the 4 m length ahead of the body's centre.
        trailerJoint.anchor = Vec3(0.f, 0.f, 2.f);
        for (int i = 0; i < 2; ++i) {
            auto& mount = object(i == 0 ? "wheelL" : "wheelR", &trailerObject);
            mount.node().setLocalPosition(Vec3(i == 0 ? -0.9f : 0.9f, -0.5f, -1.f));
            wheels[i] = &add<eng::WheelCollider>(mount);
            wheels[i]->radius = kRadius;
            meshes[i] = &object("mesh", &trailerObject).node();
        }
        legs.node().setLocalPosition(Vec3(0.f, -0.6f, 1.5f));
        icon.setEnabled(false);
        bindings.joinTrailer = kJoinKey;
        centre.node().setLocalPosition(Vec3(0.f, -0.2f, 0.5f));

        trailer.keyControllerScript = &bindings;
        trailer.oNOFFTruckCraneScript = &engineSwitch;
        trailer.wTransform = {meshes[0], meshes[1]};
        trailer.wCol = {wheels[0], wheels[1]};
        trailer.centerOfMass = &centre.node();
        trailer.iconPoint = &icon;
        trailer.pointTruck = &pointTruck;
        trailer.pointTrailer = &pointTrailer;
        trailer.truck = &truckBody;
        trailer.trailerJoint = &trailerJoint;
        trailer.standTrailer = &legs;
        trailer.standTrailer_UP = Vec3(0.f, -0.2f, 1.5f);
        trailer.standTrailer_DOWN = Vec3(0.f, -0.6f, 1.5f);
        trailer.soundTrailer = &sound;
        trailer.soundTrailer_Clip = couplingClip;
    }

    // The flag is inverted: startTruck_Bool is false while the engine runs.
    void engineRunning(bool running) { engineSwitch.startTruck_Bool = !running; }
    // Puts the trailer's coupling point `gap` metres beside the truck's.
    void gap(float metres) {
        // With the truck's point at the origin, the distance between the points equals the metres
        // passed in.
        pointTruck.node().setPosition(Vec3(0.f));
        pointTrailer.node().setPosition(Vec3(metres, 0.f, 0.f));
    }
    // The key goes down in one frame and up in the next.
    void pressJoin() {
        tap(kJoinKey);
        frame();
        frame();
    }
    // Both halves of the state must agree: the joint holds the truck's body, and the flag, which
    // is true while uncoupled, has dropped.
    bool coupled() const {
        return trailerJoint.connectedBody.get() == &truckBody && !trailer.key_joinTrailer_Bool;
    }

    // Declaration order matters here: an object must come before the components and children
    // created on it, and the constructor body relies on the whole set.
    eng::GameObject& ground = object("ground");
    eng::GameObject& truckObject = object("truck");
    eng::RigidBody& truckBody = add<eng::RigidBody>(truckObject);
    eng::GameObject& trailerObject = object("trailer");
    eng::RigidBody& trailerBody = add<eng::RigidBody>(trailerObject);
    eng::ConfigurableJoint& trailerJoint = add<eng::ConfigurableJoint>(trailerObject);
    eng::GameObject& legs = object("legs", &trailerObject);
    eng::GameObject& centre = object("centerOfMass", &trailerObject);
    eng::GameObject& pointTruck = object("pointTruck");
    eng::GameObject& pointTrailer = object("pointTrailer");
    eng::Image& icon = addObjectWith<eng::Image>("icon");
    eng::AudioSource& sound = addObjectWith<eng::AudioSource>("sound");
    std::shared_ptr<eng::AudioClip> couplingClip = test::makeClip("coupling");
    KeyController& bindings = addObjectWith<KeyController>("keys");
    TruckEngineSwitch& engineSwitch = addObjectWith<TruckEngineSwitch>("engines");
    std::array<eng::WheelCollider*, 2> wheels{};
    std::array<eng::Node*, 2> meshes{};
    Trailer& trailer = add<Trailer>(trailerObject);
};

class TrailerScene : public TrailerRig, public ::testing::Test {};

TEST_F(TrailerScene, CouplesOnlyWithThePointsCloseAndTheTruckRunning) {
    struct Case {
        float gap;
        bool running;
        bool hint, couples;
        const char* why;
    };
    const std::vector<Case> cases = {
        {0.05f, true, true, true, "close, engine running"},
        {0.0999f, true, true, true, "just inside the coupling distance"},
        {0.1f, true, false, false, "exactly 0.1 is too far"},
        {0.5f, true, false, false, "far apart"},
        {0.05f, false, true, false, "engine off: the hint shows, the key does nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh rig for each row, because a coupled trailer would carry over; the fixture's own
        // rig stays idle.
        TrailerRig scene;
        scene.engineRunning(c.running);
        scene.gap(c.gap);
        scene.frame();
        EXPECT_EQ(scene.trailer.onKey, c.hint);
        EXPECT_EQ(scene.icon.enabled(), c.hint);
        scene.pressJoin();
        // pressJoin spans two frames, so a press handled in both would couple and then uncouple.
        EXPECT_EQ(scene.coupled(), c.couples) << "one press couples and does not uncouple";
        EXPECT_EQ(scene.sound.pendingOneShots().size(), c.couples ? 1u : 0u);
        EXPECT_FALSE(scene.icon.enabled() && c.couples) << "the hint hides once coupled";
    }
}

TEST_F(TrailerScene, CouplingRaisesTheLegsAndDrivesOnlyGroundedWheels) {
    engineRunning(true);
    gap(0.f);
    wheels[1]->node().setLocalPosition(Vec3(0.9f, 3.f, -1.f)); // out of reach of the ground
    // Holds the trailer at its height, so wheel 0 keeps its 0.5 m high mount within the 0.6 m
    // reach of travel plus radius, while wheel 1, mounted at y = 4, cannot touch.
    trailerBody.setKinematic(true);
    runFor(0.5f);
    EXPECT_FLOAT_EQ(wheels[0]->motorTorque, 0.f);
    pressJoin();
    EXPECT_FLOAT_EQ(trailer.motorTrailer, 0.01f);
    EXPECT_EQ(legs.node().localPosition(), trailer.standTrailer_UP);
    EXPECT_EQ(sound.pendingOneShots()[0].clip, couplingClip);
    EXPECT_FLOAT_EQ(sound.pendingOneShots()[0].volumeScale, 1.f);
    // One more frame after coupling, by the end of which the new motorTrailer value must have
    // reached the grounded wheel.
    frame();
    EXPECT_TRUE(wheels[0]->isGrounded());
    EXPECT_FLOAT_EQ(wheels[0]->motorTorque, 0.01f);
    EXPECT_FALSE(wheels[1]->isGrounded());
    EXPECT_FLOAT_EQ(wheels[1]->motorTorque, 0.f);
}

TEST_F(TrailerScene, UncouplesWhereverThePointsAreButOnlyWithTheEngineRunning) {
    engineRunning(true);
    gap(0.f);
    frame();
    pressJoin();
    ASSERT_TRUE(coupled());
    // Far beyond the 0.1 m needed to couple, to show that distance has no say in letting go.
    gap(5.f);
    engineRunning(false);
    pressJoin();
    EXPECT_TRUE(coupled()) << "engine off: the key does nothing";
    EXPECT_FALSE(icon.enabled());

    engineRunning(true);
    pressJoin();
    EXPECT_FALSE(coupled());
    EXPECT_EQ(trailerJoint.connectedBody.get(), nullptr);
    EXPECT_TRUE(trailer.key_joinTrailer_Bool);
    EXPECT_FLOAT_EQ(trailer.motorTrailer, 0.f);
    EXPECT_EQ(legs.node().localPosition(), trailer.standTrailer_DOWN);
    // One sound from coupling and one from uncoupling; the press with the engine off added none.
    EXPECT_EQ(sound.pendingOneShots().size(), 2u);
    frame();
    EXPECT_FLOAT_EQ(wheels[0]->motorTorque, 0.f);
}

TEST_F(TrailerScene, WithoutATrailerPointTheLastDistanceDecides) {
    trailer.pointTrailer = nullptr;
    // The point objects still move, but the trailer no longer has both ends to measure between, so
    // its distance stays at 0 and passes the 0.1 limit.
    gap(3.f);
    engineRunning(true);
    frame();
    EXPECT_TRUE(trailer.onKey) << "the distance starts at 0";
    pressJoin();
    EXPECT_TRUE(coupled());

    // A measured distance is kept once the point goes away.
    TrailerRig far;
    // The first frame stores 3 m; moving the points together afterwards is not measured, so the
    // hint stays off.
    far.gap(3.f);
    far.frame();
    far.trailer.pointTrailer = nullptr;
    far.gap(0.f);
    far.frame();
    EXPECT_FALSE(far.trailer.onKey);
}

TEST_F(TrailerScene, CentreOfMassIsTheNodeOffsetScaledByTheTrailer) {
    // Only the z scale differs from 1, so the node's z offset of 0.5 becomes 1 while y stays at
    // -0.2.
    trailerObject.node().setLocalScale(Vec3(1.f, 1.f, 2.f));
    frame();
    const Vec3 com = trailerBody.centerOfMass();
    EXPECT_NEAR(com.x, 0.f, 1e-5f);
    EXPECT_NEAR(com.y, -0.2f, 1e-5f);
    EXPECT_NEAR(com.z, 1.f, 1e-5f);
}

TEST_F(TrailerScene, WheelMeshesSitOnTheGroundOrHangAtFullTravel) {
    wheels[1]->node().setLocalPosition(Vec3(0.9f, 3.f, -1.f)); // out of reach of the ground
    trailerBody.setKinematic(true);
    frames(2);
    const Vec3 grounded = meshes[0]->position();
    EXPECT_NEAR(grounded.y, kRadius, 3e-3f); // Bullet's contact margin
    EXPECT_NEAR(grounded.x, -0.9f, 1e-4f);
    const Vec3 mount = wheels[1]->node().position();
    const Vec3 hanging = meshes[1]->position();
    // The mount is at y = 4, so with 0.3 m of travel the mesh hangs at 3.7.
    EXPECT_NEAR(hanging.y, mount.y - wheels[1]->suspensionDistance, 1e-4f);
    EXPECT_NEAR(hanging.x, mount.x, 1e-4f);
}

// Frames with and without a physics step alike: the meshes stay on the ground under their
// mounts while the trailer rolls.
TEST_F(TrailerScene, WheelMeshesStayOnTheGroundWhileRolling) {
    trailerJoint.setEnabled(false);
    // Two wheels on one axle cannot keep the body level by themselves.
    trailerBody.setFreezeRotation(true);
    runFor(1.f);
    trailerBody.setVelocity(Vec3(0.f, 0.f, 3.f));
    for (int frame = 0; frame < 30; ++frame) {
        this->frame(1.f / 60.f);
        for (int i = 0; i < 2; ++i) {
            const Vec3 mesh = meshes[i]->position();
            const Vec3 mount = wheels[i]->node().position();
            EXPECT_NEAR(mesh.y, kRadius, 5e-3f) << "frame " << frame;
            EXPECT_NEAR(mesh.z, mount.z, 1e-4f);
        }
    }
    // 30 frames at 3 m/s cover about 1.5 m, so passing 1 m shows that the trailer really rolled
    // and was not held back.
    EXPECT_GT(trailerObject.node().position().z, 1.f);
}

TEST_F(TrailerScene, MeshRollTakesTheMountQuaternionZAsDegrees) {
    trailerBody.setKinematic(true);
    trailerObject.node().setEulerAngles(Vec3(0.f, 0.f, 30.f));
    frame();
    const eng::Quat mount = wheels[0]->node().rotation();
    // Removes the mount's own rotation, leaving the spin and roll that the trailer adds to the
    // mesh.
    const eng::Quat relative = glm::inverse(mount) * meshes[0]->rotation();
    const float spin = TrailerTestAccess::spin(trailer, 0);
    // The roll is the quaternion's z component read as degrees: for a 30 degree tilt that is the
    // sine of 15 degrees, so about 0.26 degrees.
    const eng::Quat expected = eng::fromEuler(Vec3(spin, 0.f, mount.z));
    EXPECT_NEAR(mount.z, std::sin(glm::radians(15.f)), 1e-4f);
    EXPECT_NEAR(eng::angleBetween(relative, expected), 0.f, 0.02f);
    EXPECT_GT(eng::angleBetween(relative, eng::fromEuler(Vec3(spin, 0.f, 30.f))), 20.f);
}

TEST_F(TrailerScene, MeshSpinIsTwoThirdsOfThePhysicsWheel) {
    trailerJoint.setEnabled(false); // free to roll, upright on its two wheels
    trailerBody.setFreezeRotation(true);
    runFor(1.f);
    trailerBody.setVelocity(Vec3(0.f, 0.f, 2.f));
    frame();
    // The baseline is read after the settling and the first moving frame, which may already have
    // turned the wheel.
    const float spinBefore = TrailerTestAccess::spin(trailer, 0);
    const float startZ = trailerObject.node().position().z;
    runFor(0.4f);
    const float spun = TrailerTestAccess::spin(trailer, 0) - spinBefore;
    const float travelled = trailerObject.node().position().z - startZ;
    // Distance over circumference gives turns: 0.8 m on a 0.3 m radius is 0.424 of a turn, or
    // about 153 degrees, of which the mesh should show two thirds, about 102.
    const float physicsDegrees = travelled / (2.f * 3.14159265f * kRadius) * 360.f;
    EXPECT_GT(travelled, 0.3f);
    EXPECT_NEAR(spun, physicsDegrees * 4.f / 6.f, physicsDegrees * 0.1f);
}

} // namespace
} // namespace game
