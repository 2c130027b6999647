/*
 * Tests the telescopic boom, the rope length and the cable lines of `CraneController` on the scene
 * that `CraneFixture` builds. Commands reach the crane either as held key pairs or through its
 * button methods, and the tests then read section positions, `limitHook` or line end points after
 * a known number of frames. With a frame of 0.02 s, the fixture's speeds give 0.02 of travel per
 * frame for a section and 0.01 for the rope, and many expected numbers follow from these.
 */
#include "crane/CraneControllerFixture.h"
#include "crane/CraneControllerTestAccess.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace game::test {
namespace {

using Access = CraneControllerTestAccess;
using eng::Vec3;

class CraneBoomRopeTest : public CraneFixture, public ::testing::Test {
  protected:
    // Opens the key input by setting the two flags directly after the first frame. The hook is not
    // released here, so it stays kinematic on its rest point while boom and rope are tested.
    void liveKeys() {
        start();
        crane.onOffCrane_Bool = true;
        Access::startArrow(crane) = true;
    }
    std::array<Vec3, 4> extended() const {
        return {crane.forArrow_0, crane.forArrow_1, crane.forArrow_2, crane.forArrow_3};
    }
    std::array<Vec3, 4> retracted() const {
        return {crane.backArrow_0, crane.backArrow_1, crane.backArrow_2, crane.backArrow_3};
    }
    // Local to the boom pivot, so slewing or tilting the boom does not change the value.
    Vec3 section(int i) const { return sections[i]->node().localPosition(); }
};

TEST_F(CraneBoomRopeTest, ExtendingLandsEachSectionExactlyOnItsExtendedPosition) {
    liveKeys();
    panel.meterArrowPos1 = 100;

    holdFor({bindings.arrowForward_A, bindings.arrow_AB}, 1);
    EXPECT_NEAR(section(3).z, 3.f + 1.f * kFrame, 1e-6f) << "one step of speed x frame time";

    // Section 0 has 0.5 to go (25 frames), section 3 has 2 (100 frames).
    holdFor({bindings.arrowForward_A, bindings.arrow_AB}, 29);
    EXPECT_EQ(section(0), crane.forArrow_0) << "reached exactly, no overshoot";
    EXPECT_LT(section(3).z, crane.forArrow_3.z);

    // With this the keys have been held for 150 frames, well past the 100 that section 3 needs.
    holdFor({bindings.arrowForward_A, bindings.arrow_AB}, 120);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(section(i), extended()[i]);
    }
    EXPECT_EQ(panel.textPosition1->text, "0") << "counted down from 100 and held at 0";
    // The counter rests one below the reading shown, so -1 goes with the text "0".
    EXPECT_EQ(panel.meterArrowPos1, -1);
    EXPECT_FLOAT_EQ(panel.arrowPos1, 113.6892f);
}

TEST_F(CraneBoomRopeTest, ReversingHeadsBackFromTheFirstFrameAndTheDirectionIsKept) {
    liveKeys();
    crane.koluzatac();
    frames(10);
    crane.koluzaltdur();
    const Vec3 out = section(3);

    crane.kolkisaltac();
    frame(kFrame);
    crane.kolkisaltdur();
    EXPECT_LT(section(3).z, out.z);
    EXPECT_FALSE(Access::arrowFor(crane));

    // Between commands the last direction stands: a bare step keeps retracting.
    const Vec3 before = section(3);
    // Called directly with no command active. Had the stop reset the direction, this step would
    // extend and z would grow.
    crane.ArrowFor();
    EXPECT_LT(section(3).z, before.z);

    crane.kolkisaltac();
    frames(200);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(section(i), retracted()[i]);
    }
}

TEST_F(CraneBoomRopeTest, ModifierPairsNeedBothKeysAndTheFirstAlternativeWins) {
    struct Case {
        std::vector<eng::KeyCode> held;
        float sectionSign; // +1 extends section 3, -1 retracts, 0 stays
        float ropeSign; // +1 pays out, -1 hauls in, 0 stays
        const char* why;
    };
    const KeyController& k = bindings;
    const std::vector<Case> cases{
        {{k.arrowForward_A}, 0.f, 0.f, "extend key without its modifier"},
        {{k.arrowBack_B}, 0.f, 0.f, "retract key without its modifier"},
        {{k.arrow_AB}, 0.f, 0.f, "telescope modifier alone"},
        {{k.arrowForward_A, k.arrowBack_B, k.arrow_AB}, 1.f, 0.f, "both: extend wins"},
        {{k.arrowBack_B, k.arrow_AB}, -1.f, 0.f, "retract with modifier"},
        {{k.hookUp_A}, 0.f, 0.f, "pay-out key without its modifier"},
        {{k.hookDown_B, k.arrow_AB}, 0.f, 0.f, "haul-in key with the wrong modifier"},
        {{k.hook_AB}, 0.f, 0.f, "rope modifier alone"},
        {{k.hookUp_A, k.hookDown_B, k.hook_AB}, 0.f, 1.f, "both: pay out wins"},
        {{k.hookDown_B, k.hook_AB}, 0.f, -1.f, "haul in with modifier"},
    };
    // Each case gets a scene of its own, so no held key or moved section carries over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CraneFixture scene;
        scene.start();
        scene.crane.onOffCrane_Bool = true;
        Access::startArrow(scene.crane) = true;
        // Between the limits 3 and 5, so a step either way is visible: 4.02 when extending, 3.98
        // when retracting. The rope goes from 1 to 1.01 or 0.99.
        scene.sections[3]->node().setLocalPosition(Vec3(0.f, 0.f, 4.f)); // halfway
        const float rope0 = scene.crane.limitHook;
        for (eng::KeyCode key : c.held) {
            scene.press(key);
        }
        scene.frame(kFrame);
        EXPECT_FLOAT_EQ(scene.sections[3]->node().localPosition().z,
                        4.f + c.sectionSign * scene.crane.speedArrowFor * kFrame);
        EXPECT_FLOAT_EQ(scene.crane.limitHook,
                        rope0 + c.ropeSign * scene.crane.speedHoock * kFrame);
    }
}

TEST_F(CraneBoomRopeTest, HaulingInStopsAfterTheStepThatGoesBelowZero) {
    liveKeys();
    crane.speedHoock = 2.5f; // 0.05 per frame
    crane.limitHook = 0.01f;

    press(bindings.hook_AB);
    press(bindings.hookDown_B);
    frame(kFrame);
    // The limit is tested before the step, not after: 0.01 is not below 0, so a full 0.05 is still
    // taken off.
    EXPECT_NEAR(crane.limitHook, -0.04f, 1e-6f);
    frames(5);
    EXPECT_NEAR(crane.limitHook, -0.04f, 1e-6f) << "stopHook now holds the key";
    EXPECT_FALSE(Access::stopHook(crane));

    crane.halatkaldirac();
    frames(3);
    crane.halatkaldiracdur();
    EXPECT_NEAR(crane.limitHook, -0.04f, 1e-6f) << "the button stops below 0 as well";
    release(bindings.hookDown_B);

    // `hook_AB` is still down from the start of the test, so the pair is complete and -0.04 + 0.05
    // gives 0.01.
    press(bindings.hookUp_A);
    frame(kFrame);
    EXPECT_NEAR(crane.limitHook, 0.01f, 1e-6f) << "paying out works again at once";
    release(bindings.hookUp_A);
    frame(kFrame);
    EXPECT_TRUE(Access::stopHook(crane));
}

TEST_F(CraneBoomRopeTest, HaulingInAtExactlyZeroStillTakesOneStep) {
    liveKeys();
    crane.speedHoock = 2.5f;
    crane.limitHook = 0.f;
    // The stop applies only below 0, so the first frame goes to -0.05 and the next two change
    // nothing.
    holdFor({bindings.hook_AB, bindings.hookDown_B}, 3);
    EXPECT_NEAR(crane.limitHook, -0.05f, 1e-6f);
}

TEST_F(CraneBoomRopeTest, PayingOutHasNoUpperLimit) {
    start();
    crane.speedHoock = 500.f;
    crane.halatindirac();
    frames(100);
    // Each frame adds 500 x 0.02 = 10, so 100 frames add 1000 to the initial 1.
    EXPECT_NEAR(crane.limitHook, 1.f + 1000.f, 0.01f);
}

TEST_F(CraneBoomRopeTest, CableLinesJoinTheirPointsEveryFrame) {
    // Set before the first frame to show which widths start-up overwrites: the hook cable's
    // multiplier of 3 is replaced, the other two values survive.
    cables[0]->widthMultiplier = 0.5f;
    cables[2]->widthMultiplier = 3.f;
    cables[3]->startWidth = 0.04f;
    start();

    const std::array<std::pair<eng::Node*, eng::Node*>, 5> ends{{
        {crane.pointCable_1A.get(), crane.pointCable_2A.get()},
        {crane.pointHook1A.get(), crane.pointHook2A.get()},
        {crane.pointHook1B.get(), crane.pointHook2B.get()},
        {crane.pointHook1C.get(), crane.pointHook2C.get()},
        {crane.pointHook1D.get(), crane.pointHook2D.get()},
    }};
    // An ASSERT in a lambda leaves only the lambda, so after a wrong point count the test itself
    // carries on.
    auto expectJoined = [&] {
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(cables[i]->positionCount(), 2);
            expectNear(cables[i]->getPosition(0), ends[i].first->position());
            expectNear(cables[i]->getPosition(1), ends[i].second->position());
        }
    };
    expectJoined();
    EXPECT_FLOAT_EQ(cables[2]->widthMultiplier, 0.017f);
    EXPECT_FLOAT_EQ(cables[0]->widthMultiplier, 0.5f) << "scene width kept";
    EXPECT_FLOAT_EQ(cables[3]->startWidth, 0.04f);

    // They follow the slewing cabin and a hook that moved, whatever the crane's state.
    crane.kabinsagac();
    hook.node().setPosition(hook.node().position() + Vec3(0.3f, -1.f, 0.f));
    frames(5);
    expectJoined();
}

TEST_F(CraneBoomRopeTest, ASectionWithEqualPositionsStaysPut) {
    // The step has zero distance to cover. A direction normalised from it would be NaN, which the
    // equality check below would catch.
    crane.forArrow_1 = crane.backArrow_1;
    liveKeys();
    crane.koluzatac();
    frames(10);
    EXPECT_EQ(section(1), crane.backArrow_1);
    EXPECT_NE(section(2), crane.backArrow_2);
}

TEST_F(CraneBoomRopeTest, AShortSectionListMovesTheSectionsItHas) {
    crane.arrowFor.resize(2);
    liveKeys();
    crane.koluzatac();
    // Section 1 has 1 to travel, which takes 50 frames.
    frames(60);
    EXPECT_EQ(section(0), crane.forArrow_0);
    EXPECT_EQ(section(1), crane.forArrow_1);
    EXPECT_EQ(section(2), crane.backArrow_2) << "not in the list, not moved";
    EXPECT_EQ(panel.meterArrowPos1, -1) << "the rest of the step still ran";
}

} // namespace
} // namespace game::test
