/*
 * Checks what the fork's entry into the cargo's pick-up trigger sets off. Each entry raises the
 * static count and turns the arrow to the marker, but only the first one of a cycle shows and
 * places the marker. Leaving turns the arrow back, and in timed mode an entry also starts the
 * clock.
 */
#include "ForkliftLevel.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

using game::StartTimerDown;
using game::test::ForkliftLevel;

TEST(StartTimerDownTest, FirstEntryShowsTheMarkerLaterEntriesDoNotMoveIt) {
    ForkliftLevel level;
    level.pickUp();
    EXPECT_EQ(StartTimerDown::count, 1);
    EXPECT_TRUE(level.arrow.isFinish);
    EXPECT_TRUE(level.marker.activeSelf());
    const eng::Vec3 place = level.marker.node().position();
    EXPECT_LT(
        glm::distance(place, level.spawner.spawnPoints[level.spawner.spawnPointIndexF]->position()),
        1e-4f);

    level.pickUpTrigger.onTriggerLeave(level.forkCollider);
    EXPECT_FALSE(level.arrow.isFinish) << "leaving points the arrow back at the cargo";

    // Every later entry of the cycle draws nothing: the marker keeps its place.
    for (int entry = 2; entry <= 6; ++entry) {
        level.pickUp();
        EXPECT_EQ(StartTimerDown::count, entry);
        // Compared exactly and without a tolerance, because the marker must not be moved at all,
        // not even to the same point again.
        EXPECT_EQ(level.marker.node().position(), place);
        EXPECT_TRUE(level.arrow.isFinish);
    }
}

TEST(StartTimerDownTest, TheClockRunsFromAPickUpOnlyInTimedMode) {
    struct Case {
        const char* gameMode;
        bool clockRuns;
    };
    // The mode has to match in case as well, so "timemode" counts as untimed.
    const std::vector<Case> cases = {
        {"TimeMode", true}, {"FreeMode", false}, {"", false}, {"timemode", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameMode);
        ForkliftLevel level(c.gameMode);
        level.scene.runFor(1.f);
        EXPECT_EQ(level.timer.TimerValue, ForkliftLevel::kTimerStart)
            << "no clock before the first pick-up";
        level.pickUp();
        EXPECT_EQ(level.timer.TimedMode, c.clockRuns);
        level.scene.runFor(1.f);
        // Checks both directions: the value must have dropped in timed mode and must be untouched
        // in the others.
        EXPECT_EQ(level.timer.TimerValue < ForkliftLevel::kTimerStart, c.clockRuns);
    }
}

TEST(StartTimerDownTest, OtherTagsAreIgnored) {
    ForkliftLevel level;
    eng::GameObject& other = level.scene.object("cargo");
    other.setTag("Cargo");
    auto& box = level.scene.add<eng::BoxCollider>(other);
    // Starts as true so that a leave wrongly accepted from this collider would show up as false.
    level.arrow.isFinish = true;
    level.pickUpTrigger.onTriggerEnter(box);
    level.pickUpTrigger.onTriggerLeave(box);
    EXPECT_EQ(StartTimerDown::count, 0);
    EXPECT_TRUE(level.arrow.isFinish);
    EXPECT_FALSE(level.marker.activeSelf());
}

} // namespace
