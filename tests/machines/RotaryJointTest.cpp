#include "machines/KinematicP.h"
#include "machines/RotatePosA.h"
#include "machines/RotatePosB.h"
#include "machines/RotatePosC.h"
#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"
#include "support/SceneFixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <vector>

namespace {

using eng::KeyCode;
using eng::Vec3;

constexpr KeyCode kModifier = KeyCode::Alpha1;
constexpr KeyCode kForward = KeyCode::Equals;
constexpr KeyCode kBack = KeyCode::Minus;
constexpr KeyCode kModifier2 = KeyCode::Alpha2;

// The angle a node shows, signed in (-180, 180].
float signedAngle(float degrees) {
    return eng::deltaAngle(0.f, degrees);
}

struct RotatePosATest : eng::test::SceneFixture, ::testing::Test {
    RotatePosATest() {
        joint.target = &part.node();
        joint.KeyAB = kModifier;
        joint.KeyFOR = kForward;
        joint.KeyBAK = kBack;
        joint.speed = 50.f; // 1 degree per 0.02 s frame
        joint.minValue = -10.f;
        joint.maxValue = 30.5f;
        joint.myRotAxis = game::RotatePosA::RotAxis::YAxis;
    }
    float angle() const { return signedAngle(part.node().localEulerAngles().y); }

    eng::GameObject& part = object("part");
    game::RotatePosA& joint = addObjectWith<game::RotatePosA>("joint");
};

TEST_F(RotatePosATest, HeldAgainstALimitItRestsExactlyOnIt) {
    press(kModifier);
    press(kForward);
    frames(40);
    EXPECT_FLOAT_EQ(angle(), 30.5f);
    release(kForward);
    press(kBack);
    frames(60);
    EXPECT_FLOAT_EQ(angle(), -10.f);
    EXPECT_NEAR(part.node().localEulerAngles().x, 0.f, 1e-4f); // only the chosen axis turns
}

TEST_F(RotatePosATest, OpenRunsBeforeCloseAndButtonsAddToKeys) {
    joint.ucacbuton();
    joint.uckapatbuton();
    frames(3);
    EXPECT_NEAR(angle(), 0.f, 1e-4f); // open, then close from its result

    joint.uckapatbutondur();
    press(kModifier);
    press(kForward);
    frame();
    EXPECT_NEAR(angle(), 2.f, 1e-4f); // button and keys: two steps in one frame

    // At the upper limit open clamps, then close steps back; the other order would rest on it.
    frames(30);
    joint.uckapatbuton();
    release(kForward);
    joint.ucacbutondur();
    joint.ucacbuton();
    frame();
    EXPECT_NEAR(angle(), 29.5f, 1e-4f);
}

TEST_F(RotatePosATest, AnInvertedRangeIsSwappedAndKept) {
    joint.minValue = 30.5f;
    joint.maxValue = -10.f;
    press(kModifier);
    press(kBack);
    frames(20);
    EXPECT_FLOAT_EQ(joint.minValue, -10.f);
    EXPECT_FLOAT_EQ(joint.maxValue, 30.5f);
    EXPECT_FLOAT_EQ(angle(), -10.f);
}

TEST_F(RotatePosATest, AStartJustBelowZeroReadsNear360AndJumpsToTheUpperLimit) {
    part.node().setLocalEulerAngles(Vec3(0.f, -1.f, 0.f)); // read back as 359
    joint.ucacbuton();
    frame();
    EXPECT_FLOAT_EQ(angle(), 30.5f);
}

// A loader arm on a pivot with its bucket and the linkage Det, all turned about local z.
struct RotatePosBTest : eng::test::SceneFixture, ::testing::Test {
    RotatePosBTest() {
        joints.arm = &arm.node();
        joints.plate = &bucket.node();
        joints.Det = &det.node();
        joints.KeyAB1 = kModifier;
        joints.KeyFOR1 = kForward;
        joints.KeyBAK1 = kBack;
        joints.KeyAB2 = kModifier2;
        joints.KeyFOR2 = kForward;
        joints.KeyBAK2 = kBack;
        joints.armSpeed = 30.f; // 0.6 degrees per frame
        joints.plateSpeed = 50.f; // 1 degree per frame
        joints.minArmAngle = 0.f;
        joints.maxArmAngle = 10.f;
        joints.minPlateAngle = -40.f;
        joints.maxPlateAngle = 20.f;
    }
    float armAngle() const { return signedAngle(arm.node().localEulerAngles().z); }
    float bucketAngle() const { return signedAngle(bucket.node().localEulerAngles().z); }
    float detAngle() const { return signedAngle(det.node().localEulerAngles().z); }

    eng::GameObject& machine = object("machine");
    eng::GameObject& arm = object("arm", &machine);
    eng::GameObject& bucket = object("bucket", &arm);
    eng::GameObject& det = object("det", &arm);
    game::RotatePosB& joints = add<game::RotatePosB>(machine);
};

TEST_F(RotatePosBTest, ArmStopsAtTheLastStepThatFitsAtBothEnds) {
    joints.anakolkaldirbuton();
    frames(40);
    // 16 steps of 0.6 reach 9.6; the 17th would leave the range.
    EXPECT_NEAR(armAngle(), 9.6f, 1e-3f);
    joints.anakolkaldirdur();
    joints.anakolindirbuton();
    frames(40);
    EXPECT_GE(armAngle(), 0.f);
    EXPECT_LT(armAngle(), 0.6f);
}

TEST_F(RotatePosBTest, DetFollowsTheArmAndTheBucketAtTheArmRate) {
    joints.anakolkaldirbuton();
    frames(5); // arm +3: bucket and Det counter-turn by 3
    joints.anakolkaldirdur();
    EXPECT_NEAR(armAngle(), 3.f, 1e-3f);
    EXPECT_NEAR(bucketAngle(), -3.f, 1e-3f);
    EXPECT_NEAR(detAngle(), -3.f, 1e-3f);

    joints.onkovakaldirbuton();
    frames(2); // bucket +1 per frame, Det +0.6 per frame
    joints.onkovakaldirbutondur();
    EXPECT_NEAR(bucketAngle(), -1.f, 1e-3f);
    EXPECT_NEAR(detAngle(), -1.8f, 1e-3f);
    EXPECT_NEAR(armAngle(), 3.f, 1e-3f);
}

TEST_F(RotatePosBTest, ArmCounterTurnIsNotLimitedByTheBucketRange) {
    joints.maxPlateAngle = 0.f;
    joints.minPlateAngle = -2.f;
    joints.anakolkaldirbuton();
    frames(10);
    EXPECT_NEAR(bucketAngle(), -6.f, 1e-3f);
    // The bucket now sits outside its range: its own steps are refused both ways.
    joints.anakolkaldirdur();
    joints.onkovakaldirbuton();
    frames(2);
    EXPECT_NEAR(bucketAngle(), -6.f, 1e-3f);
}

TEST_F(RotatePosBTest, UpKeysRefusedAtTheLimitLetTheDownKeyRun) {
    press(kModifier);
    press(kForward);
    frames(20); // arm at 9.6
    press(kBack);
    frame();
    EXPECT_NEAR(armAngle(), 9.f, 1e-3f);
    EXPECT_NEAR(bucketAngle(), -9.f, 1e-3f); // the counter-turn follows the arm back
}

TEST_F(RotatePosBTest, StartNear360RefusesEveryStepOfThatJoint) {
    joints.minArmAngle = -30.f;
    joints.maxArmAngle = 30.f;
    arm.node().setLocalEulerAngles(Vec3(0.f, 0.f, -1.f)); // read back as 359
    joints.anakolkaldirbuton();
    frames(3);
    joints.anakolkaldirdur();
    joints.anakolindirbuton();
    frames(3);
    EXPECT_NEAR(armAngle(), -1.f, 1e-3f);
}

TEST_F(RotatePosBTest, InvertedRangeRefusesButtonsInTheFirstFrameThenWorks) {
    joints.minArmAngle = 10.f;
    joints.maxArmAngle = 0.f;
    joints.anakolkaldirbuton();
    frame();
    EXPECT_NEAR(armAngle(), 0.f, 1e-4f); // buttons ran before the swap
    frame();
    EXPECT_NEAR(armAngle(), 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(joints.minArmAngle, 0.f);
}

TEST(RotatePosCTest, KeysTurnArmAndPlateWithTheRefusingRule) {
    eng::test::SceneFixture scene;
    eng::GameObject& arm = scene.object("arm");
    eng::GameObject& plate = scene.object("plate", &arm);
    auto& joints = scene.addObjectWith<game::RotatePosC>("joints");
    joints.arm = &arm.node();
    joints.plate = &plate.node();
    joints.KeyAB1 = kModifier;
    joints.KeyFOR1 = kForward;
    joints.KeyBAK1 = kBack;
    joints.KeyAB2 = kModifier2;
    joints.KeyFOR2 = kForward;
    joints.KeyBAK2 = kBack;
    joints.armSpeed = 30.f;
    joints.plateSpeed = 50.f;
    joints.minArmAngle = 10.f; // inverted: swapped in the first frame
    joints.maxArmAngle = 0.f;
    joints.minPlateAngle = -5.f;
    joints.maxPlateAngle = 2.5f;
    auto arm_z = [&] { return signedAngle(arm.node().localEulerAngles().z); };
    auto plate_z = [&] { return signedAngle(plate.node().localEulerAngles().z); };

    scene.press(kModifier);
    scene.press(kForward);
    scene.frames(30);
    EXPECT_NEAR(arm_z(), 9.6f, 1e-3f);
    EXPECT_NEAR(plate_z(), -9.6f, 1e-3f); // counter-turn, not limited by the plate's range
    scene.press(kBack);
    scene.frame();
    EXPECT_NEAR(arm_z(), 9.0f, 1e-3f); // up refused at the limit, down runs

    scene.release(kModifier);
    scene.press(kModifier2);
    scene.release(kBack);
    scene.frames(3); // the plate sits at -9: outside its range, so refused
    EXPECT_NEAR(plate_z(), -9.f, 1e-3f);
    scene.release(kModifier2);
    scene.press(kModifier);
    scene.press(kBack);
    scene.release(kForward);
    scene.frames(12); // arm down to 1.8, plate counter-turns to -1.8
    scene.release(kModifier);
    scene.press(kModifier2);
    scene.press(kForward);
    scene.release(kBack);
    scene.frames(10);
    EXPECT_NEAR(plate_z(), 2.2f, 1e-3f); // four steps of 1 fit, the fifth would pass 2.5
}

TEST(KinematicPTest, RamHalvesFaceEachOtherAfterTheFrameThatMovedThem) {
    eng::test::SceneFixture scene;
    eng::GameObject& base = scene.object("base");
    eng::GameObject& arm = scene.object("arm");
    arm.node().setPosition(Vec3(0.f, 0.f, 3.f));
    eng::GameObject& barrel = scene.object("barrel", &base);
    eng::GameObject& rod = scene.object("rod", &arm);
    rod.node().setLocalPosition(Vec3(0.f, 0.f, 1.f));
    auto& ram = scene.addObjectWith<game::KinematicP>("ram");
    ram.Stan_1 = &barrel.node();
    ram.Stan_2 = &rod.node();
    auto& joint = scene.add<game::RotatePosA>(arm);
    joint.target = &arm.node();
    joint.speed = 45.f / 0.02f;
    joint.minValue = -90.f;
    joint.maxValue = 90.f;
    joint.ucacbuton(); // the arm turns 45 degrees about x in the frame

    scene.frame();
    const Vec3 a = barrel.node().position();
    const Vec3 b = rod.node().position();
    EXPECT_GT(glm::dot(barrel.node().forward(), glm::normalize(b - a)), 0.99999f);
    EXPECT_GT(glm::dot(rod.node().forward(), glm::normalize(a - b)), 0.99999f);

    ram.Stan_2 = nullptr;
    const eng::Quat before = barrel.node().rotation();
    scene.frame();
    EXPECT_LT(eng::angleBetween(barrel.node().rotation(), before), 1e-3f);
}

} // namespace
