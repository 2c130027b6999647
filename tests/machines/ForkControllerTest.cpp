#include "machines/ForkController.h"

#include "platform/ui/Slider.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using eng::KeyCode;
using eng::Vec3;

constexpr float kStep = 0.02f; // one physics step per 0.02 s frame, at 1 unit per second

// A forklift whose body stands 0.3 above the world origin. All stages are children of the
// body: the fork's upper limit is 2.5, the mast's 1.0 (local), and the mast follows the fork
// above mastPos's world height 1.3.
struct ForkControllerTest : eng::test::SceneFixture, ::testing::Test {
    ForkControllerTest() {
        body.node().setPosition(Vec3(0.f, 0.3f, 0.f));
        mast.node().setLocalPosition(Vec3(0.1f, 0.f, 0.4f));
        pos2.node().setLocalPosition(Vec3(0.f, 2.5f, 0.f));
        mastPos.node().setLocalPosition(Vec3(0.f, 1.f, 0.2f));
        lever.minValue = -1.f;
        lever.maxValue = 1.f;
        lever.setValue(0.5f); // between the stops: the keys decide
        fork.fork = &forkNode.node();
        fork.mast = &mast.node();
        fork.pos1 = &pos1.node();
        fork.pos2 = &pos2.node();
        fork.mastPos = &mastPos.node();
        fork._forkSlide = &lever;
        fork.speedTranslate = 1.f;
    }

    float forkHeight() const { return forkNode.node().localPosition().y; }
    float mastHeight() const { return mast.node().localPosition().y; }
    void setForkHeight(float y) { forkNode.node().setLocalPosition(Vec3(0.f, y, 0.f)); }

    eng::GameObject& body = object("forklift");
    eng::GameObject& forkNode = object("fork", &body);
    eng::GameObject& mast = object("mast", &body);
    eng::GameObject& pos1 = object("pos1", &body);
    eng::GameObject& pos2 = object("pos2", &body);
    eng::GameObject& mastPos = object("mastPos", &body);
    eng::Slider& lever = addObjectWith<eng::Slider>("lever");
    game::ForkController& fork = add<game::ForkController>(body);
};

TEST_F(ForkControllerTest, LeverStopsOverrideTheKeysBetweenThemTheKeysDecide) {
    struct Case {
        float lever;
        bool pageUp;
        bool pageDown;
        float move; // fork height change in one step
        const char* reason;
    };
    const std::vector<Case> cases = {
        {0.f, true, false, 0.f, "lever at 0 ignores Page Up"},
        {0.f, false, true, 0.f, "lever at 0 ignores Page Down"},
        {0.5f, true, false, kStep, "between the stops Page Up raises"},
        {0.5f, false, true, -kStep, "between the stops Page Down lowers"},
        {0.5f, true, true, 0.f, "both keys: up, then down by the same distance"},
        {-0.5f, false, false, 0.f, "between the stops without keys nothing moves"},
        {1.f, false, true, kStep, "lever at +1 raises even with Page Down held"},
        {-1.f, true, false, -kStep, "lever at -1 lowers even with Page Up held"},
        {1.f, false, false, kStep, "lever at +1 raises alone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        setForkHeight(0.5f);
        lever.setValue(c.lever);
        if (c.pageUp) {
            press(KeyCode::PageUp);
        }
        if (c.pageDown) {
            press(KeyCode::PageDown);
        }
        frame();
        EXPECT_NEAR(forkHeight(), 0.5f + c.move, 1e-5f);
        EXPECT_EQ(mastHeight(), 0.f) << "the fork is below the mast threshold";
        release(KeyCode::PageUp);
        release(KeyCode::PageDown);
    }
}

TEST_F(ForkControllerTest, ALimitIsAppliedBeforeTheMoveSoTheForkStandsOneStepBeyond) {
    setForkHeight(2.49f);
    lever.setValue(1.f);
    frame();
    EXPECT_NEAR(forkHeight(), 2.51f, 1e-5f) << "moved past the limit in this step";
    frames(10);
    EXPECT_NEAR(forkHeight(), 2.5f + kStep, 1e-5f) << "clamped, then one more step";
    lever.setValue(0.f);
    frame();
    EXPECT_NEAR(forkHeight(), 2.5f, 1e-6f) << "pulled back at the next step";

    setForkHeight(-0.3f);
    frame();
    EXPECT_NEAR(forkHeight(), 0.f, 1e-6f) << "the lower limit is pos1's local height";
}

TEST_F(ForkControllerTest, MastFollowsOnlyAboveTheWorldHeightOfMastPosAndStopsAtItsLocalHeight) {
    pos2.node().setLocalPosition(Vec3(0.f, 1.91f, 0.f));
    setForkHeight(0.01f); // heights 0.01 + 0.02 k stay clear of the threshold
    frame();
    EXPECT_NEAR(mast.node().localPosition().z, 0.2f, 1e-6f) << "mastPos's depth is imposed";
    EXPECT_NEAR(mast.node().localPosition().x, 0.1f, 1e-6f) << "the mast's x stays";

    // Up to the threshold (world 1.3) the mast stays, also once the fork is above mastPos's
    // local height 1.0 and once the fork's own world height is above 1.3 (local 1.0).
    lever.setValue(1.f);
    while (forkHeight() < 1.3f) {
        frame();
        ASSERT_EQ(mastHeight(), 0.f) << "fork at " << forkHeight();
    }
    frame();
    EXPECT_NEAR(forkHeight(), 1.33f, 1e-4f);
    EXPECT_NEAR(mastHeight(), kStep, 1e-5f) << "the step that starts above 1.3 carries the mast";

    // The mast goes on rising while the fork stands at its limit, up to its own limit.
    runFor(3.f);
    EXPECT_NEAR(forkHeight(), 1.91f + kStep, 1e-4f);
    EXPECT_NEAR(mastHeight(), 1.f + kStep, 1e-4f);
    lever.setValue(0.f);
    frame();
    EXPECT_NEAR(forkHeight(), 1.91f, 1e-6f);
    EXPECT_NEAR(mastHeight(), 1.f, 1e-6f);

    // Lowering carries the mast down in the 31 steps that start above the threshold
    // (1.91 down to 1.31); below it the fork goes on alone.
    lever.setValue(-1.f);
    frames(10);
    EXPECT_NEAR(forkHeight(), 1.71f, 1e-4f);
    EXPECT_NEAR(mastHeight(), 0.8f, 1e-4f);
    runFor(2.f);
    lever.setValue(0.f);
    frame();
    EXPECT_NEAR(forkHeight(), 0.f, 1e-6f);
    EXPECT_NEAR(mastHeight(), 1.f - 31.f * kStep, 1e-4f);
}

} // namespace
