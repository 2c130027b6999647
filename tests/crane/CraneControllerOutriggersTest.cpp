/*
 * Checks how the outrigger racks, which move along local y, and the beams, which move along local
 * x, answer to key pairs, to the all-corner button methods and to their direction flags. Each case
 * starts the fixture scene, holds keys or calls a button method for some 0.02 s frames, then
 * compares positions, flags and engine pitch with computed values. The four-element arrays share
 * one corner order, FL, FR, BL, BR, so an index picks the keys, part and flag of the same corner.
 * Keys need crane mode on; the button methods do not.
 */
#include "crane/CraneControllerFixture.h"
#include "crane/CraneControllerTestAccess.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace game::test {
namespace {

using Access = CraneControllerTestAccess;
using eng::KeyCode;
using eng::Vec3;

// The constructor fills this by position, so reordering these fields without reordering the rows
// there would silently swap keys.
struct CornerKeys {
    KeyCode rackModifier, rackUp, rackDown, beamModifier, beamOut, beamIn;
};

class CraneOutriggersTest : public CraneFixture, public ::testing::Test {
  protected:
    CraneOutriggersTest() {
        const KeyController& k = bindings;
        corners = {{
            {k.supportsFL_AB, k.supportsFL_A, k.supportsFL_B, k.supportsLiftFL_AB,
             k.supportsLiftFL_A, k.supportsLiftFL_B},
            {k.supportsFR_AB, k.supportsFR_A, k.supportsFR_B, k.supportsLiftFR_AB,
             k.supportsLiftFR_A, k.supportsLiftFR_B},
            {k.supportsBL_AB, k.supportsBL_A, k.supportsBL_B, k.supportsLiftBL_AB,
             k.supportsLiftBL_A, k.supportsLiftBL_B},
            {k.supportsBR_AB, k.supportsBR_A, k.supportsBR_B, k.supportsLiftBR_AB,
             k.supportsLiftBR_A, k.supportsLiftBR_B},
        }};
    }
    void craneModeOn() {
        start();
        crane.onOffCrane_Bool = true;
    }
    // Returns copies, so a result taken before some frames stays fixed as the "before" picture
    // while the parts move.
    std::array<Vec3, 4> rackPositions() const {
        return {racks[0]->node().localPosition(), racks[1]->node().localPosition(),
                racks[2]->node().localPosition(), racks[3]->node().localPosition()};
    }
    std::array<Vec3, 4> beamPositions() const {
        return {beams[0]->node().localPosition(), beams[1]->node().localPosition(),
                beams[2]->node().localPosition(), beams[3]->node().localPosition()};
    }
    std::array<bool, 4> rackFlags() {
        return {Access::rackFL(crane), Access::rackFR(crane), Access::rackBL(crane),
                Access::rackBR(crane)};
    }
    std::array<bool, 4> beamFlags() {
        return {Access::supportFL(crane), Access::supportFR(crane), Access::supportBL(crane),
                Access::supportBR(crane)};
    }

    std::array<CornerKeys, 4> corners{};
};

TEST_F(CraneOutriggersTest, EachCornerKeyMovesItsOwnPartOnly) {
    craneModeOn();
    for (int corner = 0; corner < 4; ++corner) {
        SCOPED_TRACE(corner);
        const auto racks0 = rackPositions();
        const auto beams0 = beamPositions();
        // The rack and the beam of the corner move one after the other, and both snapshots predate
        // both moves, so a key that also moved a foreign part in either phase shows up below.
        holdFor({corners[corner].rackModifier, corners[corner].rackDown}, 10);
        holdFor({corners[corner].beamModifier, corners[corner].beamOut}, 10);
        for (int other = 0; other < 4; ++other) {
            const bool mine = other == corner;
            // Comparing "has moved" with "is mine" checks both directions in one line: the own
            // part must have changed and the other three must be exactly where they were.
            EXPECT_EQ(rackPositions()[other] != racks0[other], mine) << other;
            EXPECT_EQ(beamPositions()[other] != beams0[other], mine) << other;
        }
        // Racks start at 0.5 and travel 0.5 units per second: 10 frames x 0.5 x 0.02 = 0.1, so y
        // ends near 0.4. The tolerance covers the rounding of ten separate steps.
        EXPECT_NEAR(rackPositions()[corner].y, 0.5f - 10 * 0.5f * kFrame, 1e-5f);
        EXPECT_FALSE(rackFlags()[corner]);
        EXPECT_TRUE(beamFlags()[corner]);
    }
}

TEST_F(CraneOutriggersTest, KeyPairsNeedTheModifierAndTheFirstKeyWins) {
    struct Case {
        int corner;
        std::vector<KeyCode> held;
        float rackDelta; // change of the corner's rack y
        const char* why;
    };
    // One frame of rack travel, 0.5 x 0.02 = 0.01.
    const float step = 0.5f * kFrame;
    const std::vector<Case> cases{
        {0, {corners[0].rackDown}, 0.f, "down key without its modifier"},
        {1, {corners[1].rackModifier}, 0.f, "modifier alone"},
        {2, {corners[2].beamModifier, corners[2].rackDown}, 0.f, "the beam modifier is not it"},
        {3,
         {corners[3].rackModifier, corners[3].rackUp, corners[3].rackDown},
         step,
         "both: up wins"},
        {0, {corners[0].rackModifier, corners[0].rackDown}, -step, "down with modifier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new scene for each case keeps keys held by one case out of the next. The key codes
        // still come from this test's own bindings, so both scenes must bind alike.
        CraneFixture scene;
        scene.start();
        scene.crane.onOffCrane_Bool = true;
        eng::Node& rack = scene.racks[c.corner]->node();
        // From halfway a step fits in either direction, so a limit cannot hide a wrong move: 0.25
        // becomes 0.26 for up and 0.24 for down.
        rack.setLocalPosition(Vec3(0.f, 0.25f, 0.f)); // halfway
        for (KeyCode key : c.held) {
            scene.press(key);
        }
        scene.frame(kFrame);
        EXPECT_FLOAT_EQ(rack.localPosition().y, 0.25f + c.rackDelta);
    }
}

TEST_F(CraneOutriggersTest, APartReversesFromTheFirstFrameTheOtherKeyIsHeld) {
    craneModeOn();
    holdFor({corners[0].rackModifier, corners[0].rackDown}, 10);
    const float down = rackPositions()[0].y;
    holdFor({corners[0].rackModifier, corners[0].rackUp}, 1);
    // Down to about 0.4 after ten frames, then 0.41 after a single frame up: no frame is lost on
    // turning round.
    EXPECT_NEAR(rackPositions()[0].y, down + 0.5f * kFrame, 1e-6f);
    EXPECT_TRUE(Access::rackFL(crane)) << "flag set before the step";

    holdFor({corners[1].beamModifier, corners[1].beamOut}, 10);
    const float out = beamPositions()[1].x;
    holdFor({corners[1].beamModifier, corners[1].beamIn}, 1);
    // Beams move 1 unit per second, 0.02 in a frame. This right-hand beam extends towards positive
    // x, so pulling it in lowers x.
    EXPECT_NEAR(beamPositions()[1].x, out - 1.f * kFrame, 1e-6f);
    EXPECT_FALSE(Access::supportFR(crane));
}

TEST_F(CraneOutriggersTest, CraneModeOffLocksTheKeysButNotTheButtons) {
    start();
    const auto racks0 = rackPositions();
    const auto beams0 = beamPositions();
    for (const CornerKeys& c : corners) {
        // Both complete key pairs of the corner are held at once, so crane mode is the one
        // condition still unmet.
        holdFor({c.rackModifier, c.rackDown, c.beamModifier, c.beamOut}, 5);
    }
    EXPECT_EQ(rackPositions(), racks0);
    EXPECT_EQ(beamPositions(), beams0);

    // The buttons run with crane mode still off: racks go down 5 x 0.01 to 0.45 while the beams go
    // out.
    crane.ayaklarikapattir();
    crane.ayakgenisac();
    frames(5);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(rackPositions()[i].y, 0.5f - 5 * 0.5f * kFrame, 1e-5f);
        // Left and right beams extend towards opposite signs of x, hence the absolute value.
        EXPECT_GT(std::abs(beamPositions()[i].x), 1.f);
    }
}

TEST_F(CraneOutriggersTest, AllRacksUpWhenUpStillPullsThePitchFourTimes) {
    start();
    engineSound.pitch = 1.f;
    const auto racks0 = rackPositions();
    crane.ayaklariactir();
    frame(kFrame);
    crane.ayaklaractirdur();
    EXPECT_EQ(rackPositions(), racks0);
    float expected = 1.f;
    for (int i = 0; i < 4; ++i) {
        // Each of the four racks pulls once although it is already at its upper end: 0.8 x 0.02
        // closes 1.6% of the gap to 1.89, giving 1.01424 after the first pull and about 1.0556
        // after the fourth.
        expected += (1.89f - expected) * 0.8f * kFrame;
    }
    EXPECT_FLOAT_EQ(engineSound.pitch, expected);
}

TEST_F(CraneOutriggersTest, AllBeamsLeaveTheFlagsAndThePitchAlone) {
    start();
    engineSound.pitch = 1.f;
    // Set to false beforehand so that a beam button writing the outward direction, true, would be
    // noticed after the run.
    Access::supportBL(crane) = false;
    crane.ayakgenisac();
    frames(100);
    crane.ayakgenisacdur();
    EXPECT_EQ(beamPositions()[0], crane.forSupportFL) << "lands exactly";
    EXPECT_EQ(beamPositions()[3], crane.forSupportBR);
    EXPECT_FLOAT_EQ(engineSound.pitch, 1.f);
    EXPECT_FALSE(Access::supportBL(crane));

    crane.SupportBL(); // a per-corner step follows the flag: back in
    EXPECT_GT(beamPositions()[2].x, crane.forSupportBL.x);
}

TEST_F(CraneOutriggersTest, BothRackButtonsStepUpThenDownAndLeaveTheFlagsFalse) {
    start();
    // Mid-range start matters: at the top the upward step would be cut off and the downward one
    // would not, leaving a net move instead of 0.25 + 0.01 - 0.01.
    for (eng::GameObject* rack : racks) {
        rack->node().setLocalPosition(Vec3(0.f, 0.25f, 0.f));
    }
    crane.ayaklariactir();
    crane.ayaklarikapattir();
    frames(3);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(rackPositions()[i].y, 0.25f, 1e-6f);
        // Down runs second in each frame, so its false is what remains in the flag.
        EXPECT_FALSE(rackFlags()[i]);
    }
}

TEST_F(CraneOutriggersTest, KeyDrivenMovePullsThePitchOncePerGroup) {
    craneModeOn();
    engineSound.pitch = 1.f;
    holdFor(
        {corners[0].rackModifier, corners[0].rackUp, corners[2].beamModifier, corners[2].beamIn},
        1);
    // One rack pair and one beam pair held together make two pulls: 1 becomes 1.01424, then about
    // 1.02825.
    const float once = 1.f + (1.89f - 1.f) * 0.8f * kFrame;
    EXPECT_FLOAT_EQ(engineSound.pitch, once + (1.89f - once) * 0.8f * kFrame);
}

} // namespace
} // namespace game::test
