/*
 * Runs a counters component in a scene and counts the log lines it leaves. Time gathers frame by
 * frame, and a tick needs strictly more than waitTime; because that time is scaled, a time scale
 * of zero holds the count still.
 */
#include "game/counters.h"

#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

constexpr const char* kTick = "Timer is done";

TEST(countersTest, TicksOnceMoreThanWaitTimeHasGathered) {
    struct Case {
        float waitTime;
        float frameSeconds;
        int frames;
        int ticks;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {1.f, 0.25f, 4, 0, "exactly 1 s gathered is not more than 1 s"},
        {1.f, 0.25f, 5, 1, "1.25 s: the first tick"},
        {1.f, 0.25f, 20, 4, "a tick every 5 frames (1.25 s), the count restarting at 0"},
        {0.f, 0.02f, 7, 7, "period 0: a tick in every frame"},
        {2.5f, 0.3f, 20, 2, "6 s at 0.3 s frames: ticks at 2.7 s and 5.4 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        eng::test::SceneFixture scene;
        scene.addObjectWith<counters>("counters").waitTime = c.waitTime;
        scene.frames(c.frames, c.frameSeconds);
        EXPECT_EQ(scene.log.count(kTick), c.ticks);
        // The whole log is as long as the tick count, so the component writes nothing besides the
        // tick text.
        EXPECT_EQ(static_cast<int>(scene.log.lines().size()), c.ticks);
    }
}

TEST(countersTest, NoTicksWhileTimeStandsStill) {
    eng::test::SceneFixture scene;
    // With period 0 any frame of moving time ticks, so silence here can come only from the stopped
    // clock.
    scene.addObjectWith<counters>("counters").waitTime = 0.f;
    scene.engine.time().setTimeScale(0.f);
    scene.frames(10);
    EXPECT_EQ(scene.log.count(kTick), 0);
    scene.engine.time().setTimeScale(1.f);
    scene.frame();
    EXPECT_EQ(scene.log.count(kTick), 1);
}

} // namespace
} // namespace game
