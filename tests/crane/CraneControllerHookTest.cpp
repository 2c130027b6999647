/*
 * Tests how the hook is released onto a rope joint, lengthened, hauled in and stowed again. Two
 * routes are compared: the hook key, which depends on crane mode and the panel and switches the
 * crane's flags, and the buttons `hokac` and `hokkapat`, which act on the hook and leave those
 * flags alone. A free hook carries a joint and a force component, while a stowed one is kinematic
 * without them. Destroyed components stay until the end of the frame, so the tests run a frame
 * before counting them.
 */
#include "crane/CraneControllerFixture.h"
#include "crane/CraneControllerTestAccess.h"

#include "platform/math/Rotation.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/ConstantForce.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace game::test {
namespace {

using Access = CraneControllerTestAccess;
using eng::JointMotion;
using eng::Vec3;

class CraneHookTest : public CraneFixture, public ::testing::Test {
  protected:
    // Counts every component of the type, since a lookup of one would not reveal a second joint
    // left on the hook.
    template <class T> int count() const {
        std::vector<T*> found;
        hook.getComponents(found);
        return static_cast<int>(found.size());
    }
    eng::ConfigurableJoint* joint() const { return hook.getComponent<eng::ConfigurableJoint>(); }
    eng::ConstantForce* push() const { return hook.getComponent<eng::ConstantForce>(); }
    // Unlike `releaseByKey`, this leaves crane mode as it is, so it can show the key being ignored
    // and can also stow.
    void pressHookKey() {
        tap(bindings.onOffHook);
        frame(kFrame);
    }
    // Reads the crane's flags, not the body. After a release by button this still returns true
    // although the hook is free.
    bool stowed() const { return crane.onHook_Bool && !Access::startArrow(crane); }
};

TEST_F(CraneHookTest, HookKeyReleasesTheHookOntoARopeJoint) {
    start();
    EXPECT_TRUE(onoff.checkOoOffCraneTruck) << "the stowed hook reports kinematic";
    releaseByKey();

    EXPECT_FALSE(hookBody.isKinematic());
    ASSERT_EQ(count<eng::ConfigurableJoint>(), 1);
    const eng::ConfigurableJoint& j = *joint();
    // Y is the rope: its limit is the length. X and Z are locked, so the hook stays below the
    // joint, while free rotation about X and Z lets it tilt and the locked Y rotation stops it
    // twisting.
    EXPECT_EQ(j.xMotion, JointMotion::Locked);
    EXPECT_EQ(j.yMotion, JointMotion::Limited);
    EXPECT_EQ(j.zMotion, JointMotion::Locked);
    EXPECT_EQ(j.angularYMotion, JointMotion::Locked);
    EXPECT_EQ(j.angularXMotion, JointMotion::Free);
    EXPECT_EQ(j.angularZMotion, JointMotion::Free);
    EXPECT_EQ(j.connectedBody.get(), boomHeadBody);
    EXPECT_EQ(j.anchor, Vec3(0.f, 0.62f, 0.f));
    EXPECT_FLOAT_EQ(hookBody.drag, 2.f);
    EXPECT_EQ(count<eng::ConstantForce>(), 1);
    EXPECT_EQ(push()->force, Vec3(0.f)) << "set by the first rope step";

    EXPECT_FALSE(dopCable.activeSelf());
    EXPECT_TRUE(Access::startArrow(crane));
    EXPECT_FALSE(crane.onHook_Bool);
    // The hook's kinematic flag reaches the switch with the next frame's report, hence one more
    // frame.
    frame(kFrame);
    EXPECT_FALSE(onoff.checkOoOffCraneTruck) << "reported every frame";
}

TEST_F(CraneHookTest, HookKeyNeedsCraneMode) {
    start();
    pressHookKey();
    EXPECT_TRUE(hookBody.isKinematic());
    EXPECT_TRUE(stowed());
    EXPECT_EQ(count<eng::ConfigurableJoint>(), 0);
}

TEST_F(CraneHookTest, StowKeyIsRefusedUntilEveryDisplayReadsZero) {
    struct Case {
        // Member function pointers stored as functions that take the crane. The second pair drives
        // the opposite motion, to bring the display back to zero.
        std::function<void(CraneController&)> start, stop;
        std::function<void(CraneController&)> backStart, backStop;
        int frames;
        const char* why;
    };
    const std::vector<Case> cases{
        {&CraneController::kabinsagac, &CraneController::kabinsagacdur,
         &CraneController::kabinsolac, &CraneController::kabinsolacdur, 2, "slew display"},
        {&CraneController::kolkisaltac, &CraneController::kolkisaltdur, &CraneController::koluzatac,
         &CraneController::koluzaltdur, 2, "extension display"},
        {&CraneController::koluindir, &CraneController::kolindirdur, &CraneController::kolukaldir,
         &CraneController::kolkaldirdur, 2, "luffing display"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CraneFixture scene;
        scene.start();
        scene.releaseByKey();
        CraneController& crane = scene.crane;

        c.start(crane);
        scene.frames(c.frames, kFrame);
        c.stop(crane);
        scene.frame(kFrame);
        ASSERT_FALSE(scene.panel.OnOffHoohIndicator_Bool);

        scene.tap(scene.bindings.onOffHook);
        scene.frame(kFrame);
        EXPECT_FALSE(crane.onHook_Bool) << "refused";
        EXPECT_FALSE(scene.hookBody.isKinematic());
        EXPECT_FALSE(scene.dopCable.activeSelf());

        // Back to the zero reading (one frame more: the counters stand one beyond).
        c.backStart(crane);
        scene.frames(c.frames + 1, kFrame);
        c.backStop(crane);
        scene.frame(kFrame);
        ASSERT_TRUE(scene.panel.OnOffHoohIndicator_Bool);

        scene.tap(scene.bindings.onOffHook);
        scene.frame(kFrame);
        EXPECT_TRUE(crane.onHook_Bool);
        EXPECT_FALSE(Access::startArrow(crane));
        EXPECT_TRUE(scene.hookBody.isKinematic());
        EXPECT_TRUE(scene.dopCable.activeSelf());
    }
}

TEST_F(CraneHookTest, StowParksTheHookOnItsRestPointWithoutJointOrForce) {
    start();
    releaseByKey();
    frames(30); // let it swing away
    // Turning the node directly moves the rest point by 40 degrees without touching the slew
    // display. Had the slew command been used, the display would be off zero and the key below
    // refused.
    cabin.node().rotate(Vec3(0.f, 1.f, 0.f), 40.f, eng::Space::World);
    frame(kFrame);

    pressHookKey();
    EXPECT_TRUE(hookBody.isKinematic());
    expectNear(hook.node().position(), onHookPoint->node().position(), 1e-4f);
    EXPECT_NEAR(eng::angleBetween(hook.node().rotation(), onHookPoint->node().rotation()), 0.f,
                1e-2f);
    frame(kFrame); // the destroyed components go at the end of the frame
    EXPECT_EQ(count<eng::ConfigurableJoint>(), 0);
    EXPECT_EQ(count<eng::ConstantForce>(), 0);
    EXPECT_TRUE(onoff.checkOoOffCraneTruck);
    expectNear(hook.node().position(), onHookPoint->node().position(), 1e-4f);
}

TEST_F(CraneHookTest, StowButtonIgnoresThePanelAndTheFlags) {
    start();
    releaseByKey();
    crane.kabinsagac();
    frames(5);
    crane.kabinsagacdur();
    frame(kFrame);
    ASSERT_FALSE(panel.OnOffHoohIndicator_Bool);

    // Takes effect in the call itself: the body is checked before another frame has run. The key's
    // flags still describe a released hook afterwards.
    crane.hokkapat();
    EXPECT_TRUE(hookBody.isKinematic());
    EXPECT_FALSE(crane.onHook_Bool) << "the button leaves the key's flags";
    EXPECT_TRUE(Access::startArrow(crane));
    EXPECT_FALSE(dopCable.activeSelf());

    crane.hokkapat(); // stowing a stowed hook parks it again
    frame(kFrame);
    EXPECT_EQ(count<eng::ConfigurableJoint>(), 0);
    expectNear(hook.node().position(), onHookPoint->node().position(), 1e-4f);
}

TEST_F(CraneHookTest, ReleaseButtonLeavesTheKeysLockedAndAReleaseAgainKeepsOneJoint) {
    start();
    crane.onOffCrane_Bool = true;
    crane.hokac();
    frame(kFrame);
    EXPECT_FALSE(hookBody.isKinematic());
    EXPECT_TRUE(stowed()) << "flags unchanged";

    const float heading = cabin.node().eulerAngles().y;
    holdFor({bindings.rotationCraneLeft}, 3);
    EXPECT_FLOAT_EQ(cabin.node().eulerAngles().y, heading) << "crane keys still locked";

    // One step takes the length to 0.3 + 0.01 = 0.31 and writes it to the joint. A joint made
    // afresh would start at 0, so the kept value proves that the key press below did not replace
    // it.
    crane.limitHook = 0.3f;
    crane.halatindirac(); // a rope step reaches the joint
    frame(kFrame);
    crane.halatindiracdur();
    const float limit = joint()->linearLimit.limit;

    pressHookKey(); // runs the release steps again on the released hook, then unlocks
    frame(kFrame);
    EXPECT_EQ(count<eng::ConfigurableJoint>(), 1);
    EXPECT_EQ(count<eng::ConstantForce>(), 1);
    EXPECT_FLOAT_EQ(joint()->linearLimit.limit, limit) << "the same joint, its limit kept";
    EXPECT_TRUE(Access::startArrow(crane));
    holdFor({bindings.rotationCraneLeft}, 3);
    EXPECT_NE(cabin.node().eulerAngles().y, heading);
}

TEST_F(CraneHookTest, StowAndReleaseInOneFrameLeaveOneFreshJoint) {
    start();
    crane.hokac();
    frame(kFrame);
    // A `Ref` reads as null once its target is destroyed, where a plain pointer would dangle.
    const eng::Ref<eng::ConfigurableJoint> first = joint();

    // The old joint is only marked for destruction at this point and is still on the hook, so the
    // release must make a new one instead of adopting it.
    crane.hokkapat();
    crane.hokac();
    frame(kFrame);
    EXPECT_EQ(count<eng::ConfigurableJoint>(), 1);
    EXPECT_EQ(count<eng::ConstantForce>(), 1);
    EXPECT_EQ(first.get(), nullptr) << "the stowed one was destroyed";
    EXPECT_NE(joint(), nullptr);
    EXPECT_FALSE(hookBody.isKinematic());
}

TEST_F(CraneHookTest, RopeStepsWhileStowedChangeOnlyTheLengthWhichReachesTheJointLater) {
    start();
    crane.halatindirac();
    frames(10);
    crane.halatindiracdur();
    EXPECT_NEAR(crane.limitHook, 1.1f, 1e-5f);
    EXPECT_TRUE(hookBody.isKinematic());

    releaseByKey();
    EXPECT_FLOAT_EQ(joint()->linearLimit.limit, 0.f) << "the engine's default until a step";
    EXPECT_EQ(push()->force, Vec3(0.f));

    // One more step, 1.1 + 0.01 = 1.11, is what first brings the length and the force to the new
    // components.
    holdFor({bindings.hookUp_A, bindings.hook_AB}, 1);
    EXPECT_NEAR(joint()->linearLimit.limit, 1.11f, 1e-5f);
    EXPECT_EQ(joint()->linearLimit.bounciness, 0.f);
    EXPECT_EQ(push()->force, Vec3(0.f, 0.01f, 0.f));
}

// The solver holds a limited axis a few centimetres beyond its bound under gravity (the same
// for every length and mass), so lengths are compared with each other and the absolute hang
// within that margin.
TEST_F(CraneHookTest, ReleasedHookHangsAtTheRopeLengthBelowWhereItWasReleased) {
    start();
    const float released = hook.node().position().y;
    releaseByKey();
    runFor(1.f);
    // The joint limit is still 0 although `limitHook` is 1, so this height is the zero-length mark
    // for the comparisons below.
    const float atZero = hook.node().position().y;
    EXPECT_NEAR(atZero, released, 0.05f) << "limit 0 until a rope step";

    // Pay out 1 -> 1.5 (0.01 per frame), then hang.
    holdFor({bindings.hookUp_A, bindings.hook_AB}, 50);
    runFor(3.f);
    EXPECT_NEAR(crane.limitHook, 1.5f, 1e-4f);
    const float atLong = hook.node().position().y;
    EXPECT_NEAR(atLong, released - 1.5f, 0.05f);
    EXPECT_NEAR(hook.node().position().x, 0.f, 1e-3f) << "X locked";

    // Haul in to 0.5: the rope pulls the hook up by the length taken in.
    holdFor({bindings.hookDown_B, bindings.hook_AB}, 100);
    runFor(3.f);
    EXPECT_NEAR(crane.limitHook, 0.5f, 1e-4f);
    const float atShort = hook.node().position().y;
    // The solver's margin is the same in both heights and cancels out, which allows 0.005 here
    // against 0.05 for the absolute height.
    EXPECT_NEAR(atShort - atLong, 1.f, 0.005f);
    EXPECT_NEAR(atShort - atZero, -0.5f, 0.005f);

    // Hauled in past 0: the length stops just below 0 and the hook stays up, not let go.
    holdFor({bindings.hookDown_B, bindings.hook_AB}, 100);
    runFor(2.f);
    EXPECT_LT(crane.limitHook, 0.f);
    // From 0.5 the 100 frames could take off 1, but hauling stops after the first step below 0.
    // That step is 0.01, so the length ends no lower than -0.01, with a little room for rounding.
    EXPECT_GT(crane.limitHook, -0.011f);
    EXPECT_NEAR(hook.node().position().y, atZero, 0.005f);
}

// A level keeps the hook under the boom head, so that the stowed hook rides with the crane.
TEST_F(CraneHookTest, AHookUnderTheBoomHeadRidesWithTheBoomStowedAndReleased) {
    hook.node().setParent(&boomHead->node());
    start();
    crane.kabinsagac();
    frames(30); // 18 degrees
    crane.kabinsagacdur();
    expectNear(hook.node().position(), onHookPoint->node().position(), 1e-3f);

    releaseByKey();
    holdFor({bindings.hookUp_A, bindings.hook_AB}, 50);
    runFor(3.f);
    const eng::Vec3 head = boomHead->node().position();
    const eng::Vec3 hanging = hook.node().position();
    EXPECT_NEAR(hanging.x, head.x, 0.1f) << "under the boom head";
    EXPECT_NEAR(hanging.z, head.z, 0.1f);
    // The rope is 1.5 long after 50 steps; 1.4 leaves room for the solver's margin and any swing.
    EXPECT_LT(hanging.y, onHookPoint->node().position().y - 1.4f);

    crane.kabinsagac();
    frames(30);
    crane.kabinsagacdur();
    runFor(3.f);
    const eng::Vec3 headAfter = boomHead->node().position();
    // The boom head sits about 3.76 from the slew axis (4 x cos 20 degrees), so another 18 degrees
    // moves it by about 1.18, well over the 0.5 asked for.
    EXPECT_GT(glm::length(headAfter - head), 0.5f) << "the boom head moved";
    EXPECT_NEAR(hook.node().position().x, headAfter.x, 0.1f) << "the hook came along";
    EXPECT_NEAR(hook.node().position().z, headAfter.z, 0.1f);
    // Slewing about the vertical leaves the boom head's height alone, so the hook hangs as low as
    // before.
    EXPECT_NEAR(hook.node().position().y, hanging.y, 0.05f);
}

} // namespace
} // namespace game::test
