/*
 * Tests the legs, slides and joints of a backhoe by pressing keys or calling button methods,
 * running frames and reading the node transforms. Speeds are per second and a frame lasts 0.02 s,
 * so 50 degrees per second is 1 degree per frame. RearArron, FrontBucket, Ticks and FrontLift
 * clamp onto a limit, while FrontArrow refuses a step that would cross it. The engine sound shows
 * the work: keyed joint steps raise its pitch to 1.14 and releasing the key rests it at 1.
 */
#include "machines/FrontArrow.h"
#include "machines/FrontBucket.h"
#include "machines/FrontLift.h"
#include "machines/RearArron.h"
#include "machines/Ticks.h"
#include "platform/math/Scalar.h"
#include "platform/ui/AudioClip.h"
#include "platform/ui/AudioSource.h"
#include "support/SceneFixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

using eng::KeyCode;
using eng::Vec3;

// The forward and back keys are shared by several groups; the modifier held with them selects the
// group that moves.
constexpr KeyCode kModifier = KeyCode::Alpha1;
constexpr KeyCode kForward = KeyCode::Equals;
constexpr KeyCode kBack = KeyCode::Minus;
constexpr KeyCode kModifier2 = KeyCode::Alpha2;
constexpr float kWorking = 1.14f;

// Maps an angle to its shortest signed turn from 0, so 350 becomes -10 and can be compared with
// limits below zero.
float signedAngle(float degrees) {
    return eng::deltaAngle(0.f, degrees);
}

// The dot product of two unit vectors is the cosine of the angle between them, so 0.99999 allows
// about a quarter of a degree. The nodes must stand apart, since a zero offset has no direction.
bool faces(const eng::Node& from, const eng::Node& to) {
    return glm::dot(from.forward(), glm::normalize(to.position() - from.position())) > 0.99999f;
}

// The rear of a backhoe: the engine sound on the RearArron's object, two legs, the two
// slides and four joints (each joint about its own axis, 1 degree per frame).
struct RearArronTest : eng::test::SceneFixture, ::testing::Test {
    RearArronTest() {
        rear.targetA_L = &legL.node();
        rear.targetB_R = &legR.node();
        rear.speed = 1.f;
        // forwardPos is the raised end of a leg's travel and rearPos the lowered one, both in
        // local space.
        rear.forwardPos_L = rear.forwardPos_R = Vec3(0.f, 1.f, 0.f);
        rear.rearPos_L = rear.rearPos_R = Vec3(0.f, -1.f, 0.f);
        rear.KeyAB_L = KeyCode::Alpha3;
        rear.KeyFOR_L = kForward;
        rear.KeyBAK_L = kBack;
        rear.arrow0 = &shift.node();
        rear.arrow5 = &dipper.node();
        rear.Arrow1 = &swing.node();
        rear.Arrow2 = &boom.node();
        rear.Arrow3 = &stick.node();
        rear.Arrow4 = &bucket.node();
        rear.speedRear_Arrow2 = 50.f;
        rear.minValue_Arrow2 = -20.f;
        rear.maxValue_Arrow2 = 20.f;
        rear.KeyAB_Arrow2 = kModifier;
        rear.KeyFOR_Arrow2 = kForward;
        rear.KeyBAK_Arrow2 = kBack;
        sound.clip = std::make_shared<eng::AudioClip>();
        sound.clip->lengthSeconds = 2.f;
        sound.loop = true;
    }
    float boomAngle() const { return signedAngle(boom.node().localEulerAngles().x); }

    // Members are initialized in the order of declaration and these initializers use earlier ones,
    // so machine must precede its components and each parent its children. The constructor body
    // runs after all of them.
    eng::GameObject& machine = object("machine");
    eng::AudioSource& sound = add<eng::AudioSource>(machine);
    game::RearArron& rear = add<game::RearArron>(machine);
    eng::GameObject& legL = object("legL", &machine);
    eng::GameObject& legR = object("legR", &machine);
    eng::GameObject& shift = object("shift", &machine);
    eng::GameObject& swing = object("swing", &shift);
    eng::GameObject& boom = object("boom", &swing);
    eng::GameObject& stick = object("stick", &boom);
    eng::GameObject& dipper = object("dipper", &stick);
    eng::GameObject& bucket = object("bucket", &dipper);
};

TEST_F(RearArronTest, BothKeysOfAGroupRunUpThenDownInOneFrame) {
    press(kModifier);
    press(kForward);
    // Twenty steps of 1 degree reach the limit; the other ten push against it.
    frames(30);
    EXPECT_FLOAT_EQ(boomAngle(), 20.f); // clamped exactly on the limit
    press(kBack);
    frame();
    // Up clamps at 20, then down steps back; the other order would rest on 20.
    EXPECT_NEAR(boomAngle(), 19.f, 1e-4f);
    EXPECT_FLOAT_EQ(sound.pitch, kWorking);
}

TEST_F(RearArronTest, ReleasingForwardWhileBackIsHeldEndsOnTheWorkingPitch) {
    press(kModifier);
    press(kForward);
    press(kBack);
    frame();
    // Back is handled after forward and still steps in this frame, so the working pitch is the
    // last one written.
    release(kForward);
    frame();
    EXPECT_FLOAT_EQ(sound.pitch, kWorking);
    release(kBack);
    frame();
    EXPECT_FLOAT_EQ(sound.pitch, 1.f);
}

TEST_F(RearArronTest, BoomRootAndFirstBoomButtonsDriveTheSameJointAndLeaveThePitch) {
    // A pitch that is neither the resting nor the working value, so that a write of either would
    // show.
    sound.pitch = 0.8f;
    rear.bomkokac();
    rear.bombirileriac();
    // Each of the two buttons adds its own step to Arrow2 in the same frame: 1 + 1 = 2 degrees.
    frame();
    EXPECT_NEAR(boomAngle(), 2.f, 1e-4f);
    // Stops only one of the two movements, so the next frame adds a single degree and ends at 3.
    rear.bombacdur();
    frame();
    EXPECT_NEAR(boomAngle(), 3.f, 1e-4f);
    EXPECT_FLOAT_EQ(sound.pitch, 0.8f);
}

TEST_F(RearArronTest, LegButtonsMoveBothLegsAndLeftRaiseKeysRestartTheSound) {
    rear.arkaindirbuton();
    // At 1 unit per second, 100 frames could cover 2 units, twice the way down, so the legs rest
    // exactly on the end position and can be compared for equality.
    frames(100);
    rear.arkaindirdurbuton();
    EXPECT_EQ(legL.node().localPosition(), Vec3(0.f, -1.f, 0.f));
    EXPECT_EQ(legR.node().localPosition(), Vec3(0.f, -1.f, 0.f));

    press(KeyCode::Alpha3);
    press(kForward);
    frame();
    const auto generation = sound.playGeneration();
    frames(3);
    // The sound is started anew in every frame the keys are held, not just on the first press, so
    // three frames add three.
    EXPECT_EQ(sound.playGeneration(), generation + 3);
    EXPECT_EQ(legR.node().localPosition(), Vec3(0.f, -1.f, 0.f)); // its own keys are unset
}

TEST_F(RearArronTest, RamPairsFaceEachOtherAndAPairWithANodeMissingIsSkipped) {
    eng::GameObject& barrel = object("barrel", &swing);
    eng::GameObject& rod = object("rod", &boom);
    // The rod sits 2 units out on the boom, so each turn of the boom changes the direction between
    // the two and the aim has to be renewed.
    rod.node().setLocalPosition(Vec3(0.f, 0.f, 2.f));
    eng::GameObject& lone = object("lone", &machine);
    rear.Piston1F = &barrel.node();
    rear.Piston2F = &rod.node();
    rear.Piston1C = &lone.node();
    rear.bombirileriac();
    frames(10);
    EXPECT_TRUE(faces(barrel.node(), rod.node()));
    EXPECT_TRUE(faces(rod.node(), barrel.node()));
    EXPECT_EQ(lone.node().localRotation(), eng::Quat(1.f, 0.f, 0.f, 0.f));
}

// The front loader: arm and bucket turn about x; the scene pose of both is dropped at the
// first frame, Det's is kept.
struct FrontArrowTest : eng::test::SceneFixture, ::testing::Test {
    FrontArrowTest() {
        front.arm = &arm.node();
        front.plate = &bucket.node();
        front.Det = &det.node();
        front.KeyAB1 = kModifier;
        front.KeyFOR1 = kForward;
        front.KeyBAK1 = kBack;
        front.KeyAB2 = kModifier2;
        front.KeyFOR2 = kForward;
        front.KeyBAK2 = kBack;
        front.armSpeed = 30.f; // 0.6 per frame
        front.plateSpeed = 50.f; // 1 per frame
        front.minArmAngle = -10.f;
        front.maxArmAngle = 0.f;
        front.minPlateAngle = -2.5f;
        front.maxPlateAngle = 30.f;
        // Nonzero poses give the first frame something to drop. Later angles count from 0 for the
        // arm and the bucket, but from 5 for Det.
        arm.node().setLocalEulerAngles(Vec3(-20.f, 0.f, 0.f));
        bucket.node().setLocalEulerAngles(Vec3(15.f, 0.f, 0.f));
        det.node().setLocalEulerAngles(Vec3(5.f, 0.f, 0.f));
    }
    float armAngle() const { return signedAngle(arm.node().localEulerAngles().x); }
    float bucketAngle() const { return signedAngle(bucket.node().localEulerAngles().x); }
    float detAngle() const { return signedAngle(det.node().localEulerAngles().x); }

    eng::GameObject& machine = object("machine");
    eng::AudioSource& sound = add<eng::AudioSource>(machine);
    game::FrontArrow& front = add<game::FrontArrow>(machine);
    eng::GameObject& arm = object("arm", &machine);
    eng::GameObject& bucket = object("bucket", &arm);
    eng::GameObject& det = object("det", &machine);
};

TEST_F(FrontArrowTest, FirstFrameZeroesArmAndBucketAndKeepsDet) {
    frame();
    EXPECT_NEAR(armAngle(), 0.f, 1e-4f);
    EXPECT_NEAR(bucketAngle(), 0.f, 1e-4f);
    EXPECT_NEAR(detAngle(), 5.f, 1e-4f);
}

TEST_F(FrontArrowTest, ArmStepsCounterTurnBucketAndDetAndStopShortOfTheLimit) {
    front.butononkovakaldir(); // arm x -= 0.6 per frame
    // Sixteen steps of 0.6 reach -9.6; the next would give -10.2, past the limit of -10, and is
    // refused. Bucket and Det turn the other way by the same amount, to 0 + 9.6 and 5 + 9.6 =
    // 14.6.
    frames(20);
    EXPECT_NEAR(armAngle(), -9.6f, 1e-3f);
    EXPECT_NEAR(bucketAngle(), 9.6f, 1e-3f);
    EXPECT_NEAR(detAngle(), 14.6f, 1e-3f);
    EXPECT_FLOAT_EQ(sound.pitch, kWorking);

    // A refused step leaves the pitch alone.
    sound.pitch = 1.f;
    frame();
    EXPECT_FLOAT_EQ(sound.pitch, 1.f);
}

TEST_F(FrontArrowTest, BucketKeysRefuseAtTheLimitAndReleaseRestsThePitch) {
    press(kModifier2);
    press(kBack); // bucket x -= 1 per frame down to -2
    // From -2 the next step would give -3, below the limit of -2.5, so it is refused. The pitch
    // keeps the value set by the accepted steps until the key is released.
    frames(5);
    EXPECT_NEAR(bucketAngle(), -2.f, 1e-3f);
    EXPECT_FLOAT_EQ(sound.pitch, kWorking);
    release(kBack);
    frame();
    EXPECT_FLOAT_EQ(sound.pitch, 1.f);

    press(kForward);
    // Three steps up from -2 give 1. The arm listens to the same forward key but stays at 0,
    // because its own modifier is not held.
    frames(3);
    EXPECT_NEAR(bucketAngle(), 1.f, 1e-3f);
    EXPECT_NEAR(armAngle(), 0.f, 1e-4f);
}

TEST_F(FrontArrowTest, RamPairsFaceEachOther) {
    eng::GameObject& barrel = object("barrel", &machine);
    barrel.node().setLocalPosition(Vec3(0.f, -1.f, 0.f));
    // The rod rides on the arm and the barrel on the machine, so the arm's steps keep changing the
    // line between them.
    eng::GameObject& rod = object("rod", &arm);
    rod.node().setLocalPosition(Vec3(0.f, 0.f, 2.f));
    front.Pis1K = &barrel.node();
    front.Pis2K = &rod.node();
    front.butononkovakaldir();
    frames(8);
    EXPECT_TRUE(faces(barrel.node(), rod.node()));
    EXPECT_TRUE(faces(rod.node(), barrel.node()));
}

// The front joints take the engine sound of the RearArron they name.
struct FrontPartsTest : eng::test::SceneFixture, ::testing::Test {
    eng::GameObject& machine = object("machine");
    eng::AudioSource& sound = add<eng::AudioSource>(machine);
    game::RearArron& rear = add<game::RearArron>(machine);
    eng::GameObject& joint = object("joint", &machine);
    eng::GameObject& slideL = object("slideL", &machine);
    eng::GameObject& slideR = object("slideR", &machine);
    FrontPartsTest() {
        // RearArron reads its four joints at its first run.
        rear.Arrow1 = &object("a1", &machine).node();
        rear.Arrow2 = &object("a2", &machine).node();
        rear.Arrow3 = &object("a3", &machine).node();
        rear.Arrow4 = &object("a4", &machine).node();
    }
};

TEST_F(FrontPartsTest, FrontBucketAndTicksClampExactlyAndSetThePitch) {
    auto& bucket = add<game::FrontBucket>(machine);
    bucket.target = &joint.node();
    bucket.myRotAxis = game::FrontBucket::RotAxis::XAxis;
    bucket.speed = 50.f;
    bucket.minValue = 0.f;
    bucket.maxValue = 12.5f;
    bucket.KeyAB = kModifier;
    bucket.KeyFOR = kForward;
    bucket.KeyBAK = kBack;
    bucket.soundT = &rear;
    eng::GameObject& tilt = object("tilt", &machine);
    auto& ticks = add<game::Ticks>(machine);
    ticks.target_Ticks = &tilt.node();
    ticks.myRotAxis = game::Ticks::RotAxis::ZAxis;
    ticks.speed = 50.f;
    ticks.minValue = -7.5f;
    ticks.maxValue = 0.f;
    ticks.KeyAB = kModifier2;
    ticks.KeyFOR = kForward;
    ticks.KeyBAK = kBack;
    // No sound reference: the steps run all the same.

    press(kModifier);
    press(kModifier2);
    press(kForward);
    // The bucket's thirteenth step would give 13 and is clamped to 12.5. The tilt gets the same
    // forward key but already stands at its maximum of 0.
    frames(20);
    EXPECT_FLOAT_EQ(signedAngle(joint.node().localEulerAngles().x), 12.5f);
    EXPECT_FLOAT_EQ(sound.pitch, kWorking);
    release(kForward);
    frame();
    EXPECT_FLOAT_EQ(sound.pitch, 1.f);
    press(kBack);
    // Twenty degrees of travel are more than either joint has left, 12.5 and 7.5, so both end
    // exactly on their lower limits.
    frames(20);
    EXPECT_FLOAT_EQ(signedAngle(joint.node().localEulerAngles().x), 0.f);
    EXPECT_FLOAT_EQ(signedAngle(tilt.node().localEulerAngles().z), -7.5f);
}

TEST_F(FrontPartsTest, FrontLiftMovesEachSlideOnItsOwnKeys) {
    auto& lift = add<game::FrontLift>(machine);
    lift.targetA_L = &slideL.node();
    lift.targetB_R = &slideR.node();
    lift.speed = 0.5f;
    lift.KeyAB_L = kModifier;
    lift.KeyFOR_L = kForward;
    lift.KeyBAK_L = kBack;
    lift.KeyAB_R = kModifier2;
    lift.KeyFOR_R = kForward;
    lift.KeyBAK_R = kBack;
    lift.forwardPos_L = Vec3(0.f, 0.3f, 0.f);
    lift.forwardPos_R = Vec3(0.f, 0.2f, 0.f);
    lift.rearPos_R = Vec3(0.f, -0.2f, 0.f);
    lift.soundG = &rear;

    press(kModifier);
    press(kForward);
    // At 0.5 units per second a frame covers 0.01, so 0.3 takes about 30 frames; the rest let the
    // slide settle exactly on its end position.
    frames(40);
    EXPECT_EQ(slideL.node().localPosition(), Vec3(0.f, 0.3f, 0.f));
    EXPECT_EQ(slideR.node().localPosition(), Vec3(0.f));
    EXPECT_FLOAT_EQ(sound.pitch, kWorking);
    // The first modifier has to go up before back is pressed: both slides share that key, and the
    // left one would otherwise move as well.
    release(kModifier);
    release(kForward);
    press(kModifier2);
    press(kBack);
    frames(40);
    EXPECT_EQ(slideR.node().localPosition(), Vec3(0.f, -0.2f, 0.f));
    EXPECT_EQ(slideL.node().localPosition(), Vec3(0.f, 0.3f, 0.f));
}

} // namespace
