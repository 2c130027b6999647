/*
 * Checks turning the cabin and raising or lowering the boom, by key and by button, along with the
 * panel readings, the engine pitch and the aiming of the two ram halves. Cases place the parts,
 * call start(), drive some 0.02 s frames and read the nodes and the panel back. Anything start()
 * takes over, such as the boom angle, has to be set before it. Keys also need crane mode on and
 * the hook released, while the button methods run until their stop method is called.
 */
#include "crane/CraneControllerFixture.h"
#include "crane/CraneControllerTestAccess.h"

#include "platform/math/Rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace game::test {
namespace {

using Access = CraneControllerTestAccess;

class CraneSlewLuffTest : public CraneFixture, public ::testing::Test {
  protected:
    // Cabin heading about the world vertical, degrees in (-180, 180].
    float heading() const {
        // Zero points along world z and positive angles turn towards x. The result wraps, so turns
        // beyond half a circle must be compared by their remainder, not by the total.
        const eng::Vec3 f = cabin.node().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
    float boomAngle() const { return crane.arrow0->localEulerAngles().x; }
};

TEST_F(CraneSlewLuffTest, FirstRunTakesTheBoomAngleAsTheEngineReadsIt) {
    // Set before start(), which copies the boom angle. The engine reads Euler angles as
    // non-negative, so -15 comes back as 360 - 15 = 345.
    arrow0.node().setLocalEulerAngles(eng::Vec3(-15.f, 5.f, 0.f));
    start();
    const eng::Vec3 stored = Access::rotationArrow0(crane);
    EXPECT_NEAR(stored.x, 345.f, 1e-3f);
    EXPECT_NEAR(stored.y, 5.f, 1e-3f);
}

TEST_F(CraneSlewLuffTest, KeysActOnlyInCraneModeWithTheHookReleased) {
    start();
    struct Case {
        bool craneMode;
        bool released;
        bool moves;
        const char* why;
    };
    const std::vector<Case> cases{
        {false, false, false, "crane mode off"},
        {false, true, false, "crane mode off, even with the keys unlocked"},
        {true, false, false, "crane mode on, hook stowed"},
        {true, true, true, "crane mode on, hook released"},
    };
    // All cases share one scene. That works because each sets both conditions itself and compares
    // with readings taken just before its own keys, not with the scene's starting state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        crane.onOffCrane_Bool = c.craneMode;
        Access::startArrow(crane) = c.released;
        const float heading0 = heading();
        const float angle0 = boomAngle();
        const eng::Vec3 section0 = sections[3]->node().localPosition();
        const float rope0 = crane.limitHook;
        // Slew, luff, boom extension and rope keys are held together, so one pass shows that the
        // same two conditions gate all four motions.
        holdFor({bindings.rotationCraneLeft, bindings.arrowUp, bindings.arrowForward_A,
                 bindings.arrow_AB, bindings.hookUp_A, bindings.hook_AB},
                5);
        EXPECT_EQ(heading() != heading0, c.moves);
        EXPECT_EQ(boomAngle() != angle0, c.moves);
        EXPECT_EQ(sections[3]->node().localPosition() != section0, c.moves);
        EXPECT_EQ(crane.limitHook != rope0, c.moves);
    }
}

TEST_F(CraneSlewLuffTest, SlewKeysFirstAlternativeWinsAndTurnsAboutTheWorldVertical) {
    vehicle.node().setEulerAngles(eng::Vec3(0.f, 0.f, 10.f)); // a tilted vehicle
    start();
    crane.onOffCrane_Bool = true;
    Access::startArrow(crane) = true;
    // Taken with the vehicle tilted by 10 degrees: turning about the cabin's own axis would then
    // differ from turning about the world vertical.
    const eng::Quat before = cabin.node().rotation();

    // With both keys held the left one wins, otherwise the cabin would stand still or turn back.
    holdFor({bindings.rotationCraneLeft, bindings.rotationCraneRight}, 10);
    // 10 frames x 0.02 s x 30 deg/s = +6 degrees about world Y, whatever the tilt.
    const eng::Quat expected = eng::angleAxis(6.f, eng::Vec3(0.f, 1.f, 0.f)) * before;
    EXPECT_NEAR(eng::angleBetween(cabin.node().rotation(), expected), 0.f, 1e-3f);
    EXPECT_NEAR(panel.rotZ, -6.f, 1e-4f) << "the dial turns the other way";

    // Ten frames the other way undo the 6 degrees, for the cabin and for the dial.
    holdFor({bindings.rotationCraneRight}, 10);
    EXPECT_NEAR(eng::angleBetween(cabin.node().rotation(), before), 0.f, 1e-3f);
    EXPECT_NEAR(panel.rotZ, 0.f, 1e-4f);
}

TEST_F(CraneSlewLuffTest, SlewHasNoLimitAndTheDialCountsOnPastWholeTurns) {
    start();
    // This button turns the same way as the right slew key: the dial counts up and the cabin
    // heading goes down.
    crane.kabinsolac();
    frames(1301); // 1301 x 0.02 s x 30 deg/s = 780.6 degrees
    crane.kabinsolacdur();
    EXPECT_NEAR(panel.rotZ, 780.6f, 0.05f);
    EXPECT_EQ(panel.textRotation->text, "780");
    EXPECT_NEAR(heading(), -60.6f, 0.1f) << "-780.6 degrees is two turns and -60.6";
    // Five more frames of motion would add 3 degrees, far more than the tolerance.
    frames(5);
    EXPECT_NEAR(panel.rotZ, 780.6f, 0.05f) << "the stop method ends the motion";
}

TEST_F(CraneSlewLuffTest, OppositeSlewButtonsCancelButPullThePitchTwice) {
    start();
    engineSound.pitch = 1.f;
    const eng::Quat before = cabin.node().rotation();
    crane.kabinsagac();
    crane.kabinsolac();
    frame(kFrame);
    EXPECT_NEAR(eng::angleBetween(cabin.node().rotation(), before), 0.f, 1e-4f);
    // The cabin ends where it was, yet each of the two steps pulls the pitch: 1 becomes 1.01424,
    // then about 1.02825.
    const float once = 1.f + (1.89f - 1.f) * 0.8f * kFrame;
    const float twice = once + (1.89f - once) * 0.8f * kFrame;
    EXPECT_FLOAT_EQ(engineSound.pitch, twice);
}

TEST_F(CraneSlewLuffTest, ButtonAndKeyForTheSameMotionBothRunInOneFrame) {
    start();
    crane.onOffCrane_Bool = true;
    Access::startArrow(crane) = true;
    crane.kabinsagac();
    holdFor({bindings.rotationCraneLeft}, 1);
    // Button and key each turn 30 x 0.02 = 0.6 degrees in the same direction, so the dial shows
    // -1.2 after one frame.
    EXPECT_NEAR(panel.rotZ, -2.f * 30.f * kFrame, 1e-5f);
}

TEST_F(CraneSlewLuffTest, LuffStopsAtItsLimitWhileThePanelCountsOnToItsOwnClamp) {
    start();
    crane.onOffCrane_Bool = true;
    Access::startArrow(crane) = true;

    // Lowering counts up: 20 -> 10 degrees takes 50 frames; hold 200.
    holdFor({bindings.arrowDown}, 200);
    // The boom moves 0.2 degrees a frame and stands at its limit for the last 150 frames, while
    // the panel counter goes on by one per frame.
    EXPECT_NEAR(boomAngle(), 10.f, 1e-3f);
    EXPECT_EQ(Access::rotationArrow0(crane).x, 10.f) << "the stored angle is clamped";
    EXPECT_EQ(panel.textPosition2->text, "199") << "written after InMeter, before the count";
    EXPECT_EQ(panel.meterArrowPos2, 200);
    EXPECT_FLOAT_EQ(panel.arrowPos2, 87.3f) << "marker coordinate clamped";

    // Raising to the top (30 degrees) counts back down to 0 and holds there.
    holdFor({bindings.arrowUp, bindings.arrowDown}, 400);
    EXPECT_NEAR(boomAngle(), 30.f, 1e-3f);
    EXPECT_EQ(panel.textPosition2->text, "0");
    EXPECT_EQ(panel.meterArrowPos2, -1) << "one below between frames";
    EXPECT_FLOAT_EQ(panel.arrowPos2, 23.9f);
    EXPECT_EQ(panel.panelArrowPos2->color, eng::Vec4(0.f, 1.f, 2.f / 255.f, 1.f));
}

TEST_F(CraneSlewLuffTest, AnAngleOutsideTheLimitsIsPutOnItsOwnSideByTheFirstStep) {
    struct Case {
        float start;
        bool raise;
        float expected;
        const char* why;
    };
    const std::vector<Case> cases{
        {5.f, true, 10.f, "below: raising by 0.2 still leaves it below, so it snaps to min"},
        {5.f, false, 10.f, "below: lowering snaps it to min too"},
        {40.f, false, 30.f, "above: lowering snaps it to max"},
        {10.1f, false, 10.f, "inside: a step past min lands on min"},
        {29.9f, true, 30.f, "inside: a step past max lands on max"},
        {9.9f, true, 10.1f, "below, but the step itself brings it inside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The start angle is read once by start(), so each case needs a scene of its own.
        CraneFixture scene;
        scene.arrow0.node().setLocalEulerAngles(eng::Vec3(c.start, 0.f, 0.f));
        scene.start();
        if (c.raise) {
            scene.crane.kolukaldir();
        } else {
            scene.crane.koluindir();
        }
        scene.frame(kFrame);
        EXPECT_NEAR(scene.arrow0.node().localEulerAngles().x, c.expected, 1e-3f);
    }
}

TEST_F(CraneSlewLuffTest, RaiseAndLowerButtonsTogetherRunLowerThenRaise) {
    start();
    crane.kolukaldir();
    crane.koluindir();
    frames(3);
    // Down 0.2 and up 0.2 cancel here because 20 is well inside the limits; next to a limit one of
    // the steps would be cut short.
    EXPECT_NEAR(boomAngle(), 20.f, 1e-3f);
    EXPECT_EQ(panel.meterArrowPos2, 0) << "+1 then -1 each frame";
    EXPECT_EQ(panel.textPosition2->text, "1") << "lowering runs first; raising writes its 1";
}

TEST_F(CraneSlewLuffTest, EnginePitchApproaches189PerMotionStep) {
    start();
    engineSound.pitch = 1.f;
    crane.onOffCrane_Bool = true;
    Access::startArrow(crane) = true;

    std::vector<float> pitches;
    // The key is held by hand rather than with holdFor, so the pitch can be sampled after each
    // frame.
    press(bindings.arrowUp);
    for (int i = 0; i < 3; ++i) {
        frame(kFrame);
        pitches.push_back(engineSound.pitch);
    }
    release(bindings.arrowUp);
    float expected = 1.f;
    for (float pitch : pitches) {
        // The same recurrence in the same order as the expected motion step keeps float rounding
        // comparable; a closed formula could drift apart.
        expected += (1.89f - expected) * 0.8f * kFrame;
        EXPECT_FLOAT_EQ(pitch, expected);
    }
    frames(2);
    EXPECT_FLOAT_EQ(engineSound.pitch, expected) << "no motion, no pull";

    crane.kolukaldir();
    // The boom reaches 30 degrees in under 50 of these frames, so the pull continues while the
    // button is on even though the boom no longer moves.
    frames(3000); // 60 s
    EXPECT_NEAR(engineSound.pitch, 1.89f, 1e-4f);
    EXPECT_LE(engineSound.pitch, 1.89f) << "approaches from below, never overshoots";
}

TEST_F(CraneSlewLuffTest, RamHalvesFaceEachOtherAfterTheBoomMoved) {
    start();
    crane.kolukaldir();
    frames(20);
    const eng::Vec3 a = pisA.node().position();
    const eng::Vec3 b = pisB.node().position();
    // Each half's forward axis must point at the other's position as it stands after the last
    // frame.
    expectNear(pisA.node().forward(), glm::normalize(b - a), 1e-4f);
    expectNear(pisB.node().forward(), glm::normalize(a - b), 1e-4f);
}

TEST_F(CraneSlewLuffTest, RamHalvesAreLeftAloneWhenOneIsMissing) {
    // Cleared before start(), so neither the first run nor a later frame has a partner to aim pisA
    // at; its rotation must stay exactly equal.
    crane.pisB = nullptr;
    const eng::Quat before = pisA.node().rotation();
    start();
    frames(3);
    EXPECT_EQ(pisA.node().rotation(), before);
}

} // namespace
} // namespace game::test
