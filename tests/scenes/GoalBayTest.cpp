/*
 * Drives a GoalBay with physics crates and checks its count, its text and its finish panel. The
 * fixture builds the ground, the trigger and the widgets, and sets the target to two loads. The
 * test then moves tagged crates in and out, running frames after each change so that the bay can
 * notice it.
 */
#include "scenes/machineyard/GoalBay.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace scenes::test {
namespace {

using eng::Vec3;

// A bay trigger on the ground and two crates dropped into it, one tagged as a block.
struct GoalBayTest : eng::test::SceneFixture, ::testing::Test {
    GoalBayTest() {
        eng::GameObject& ground = object("ground");
        ground.node().setPosition(Vec3(0.f, -0.5f, 0.f));
        boxCollider(ground, Vec3(40.f, 1.f, 40.f));
        eng::GameObject& area = object("bay");
        // Two metres high and centred at 1.05, the trigger spans 0.05 to 2.05, which keeps it
        // clear of the ground's top at 0.
        boxCollider(area, Vec3(4.f, 2.f, 4.f), Vec3(0.f, 1.05f, 0.f), true);
        bay = &add<GoalBay>(area);
        bay->target = 2;
        bay->countText = &add<eng::Text>(object("count"));
        finish = &object("finish");
        finish->setActive(false);
        bay->finishPanel = finish;
    }
    eng::GameObject& crate(const char* name, Vec3 at, bool isBlock) {
        eng::GameObject& made = object(name);
        made.node().setPosition(at);
        if (isBlock) {
            made.setTag(GoalBay::kBlockTag);
        }
        boxCollider(made, Vec3(0.6f));
        body(made, 50.f);
        return made;
    }
    std::string text() const { return bay->countText->text; }

    GoalBay* bay = nullptr;
    eng::GameObject* finish = nullptr;
};

TEST_F(GoalBayTest, CountsBlocksInAndOutAndFinishesOnceAtTheTarget) {
    frame();
    EXPECT_EQ(text(), "Loads in the bay: 0 / 2");
    eng::GameObject& block = crate("block", Vec3(0.f, 0.5f, 0.f), true);
    crate("stone", Vec3(1.f, 0.5f, 1.f), false); // not a block: never counted
    frames(30);
    EXPECT_EQ(bay->count(), 1);
    EXPECT_EQ(text(), "Loads in the bay: 1 / 2");

    // The bay reaches 2 m from its centre along x, so 10 is well outside, yet still over the
    // ground, which reaches 20.
    block.node().setPosition(Vec3(10.f, 0.5f, 0.f)); // carried out again
    frames(10);
    EXPECT_EQ(bay->count(), 0);
    EXPECT_FALSE(finish->activeSelf());

    crate("second", Vec3(-1.f, 0.5f, -1.f), true);
    block.node().setPosition(Vec3(1.f, 0.5f, -1.f));
    frames(30);
    EXPECT_EQ(bay->count(), 2);
    EXPECT_TRUE(bay->complete());
    EXPECT_TRUE(finish->activeSelf());
    EXPECT_EQ(log.count("Yard task complete"), 1);
}

} // namespace
} // namespace scenes::test
