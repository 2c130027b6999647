/*
 * Checks the queue that carries work from other threads to the engine's frame: actions wait for
 * the next frame, run in posting order, and do not depend on the time scale.
 */
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(MainThreadDispatcherTest, QueuedActionsRunDuringTheNextFrameInOrderAndNotBefore) {
    eng::Engine engine;
    std::vector<int> ran;
    std::thread other([&] { engine.dispatcher().post([&] { ran.push_back(1); }); });
    // Joining before the second post fixes the queue order as 1, then 2.
    other.join();
    engine.dispatcher().post([&] {
        ran.push_back(2);
        // Lands in the following frame, not the current one.
        engine.dispatcher().post([&] { ran.push_back(3); }); // queued while running
    });
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(engine.dispatcher().queuedCount(), 2);

    engine.advanceFrame(0.02f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    engine.advanceFrame(0.02f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadDispatcherTest, ActionsRunWhileGameTimeStandsStill) {
    eng::Engine engine;
    engine.time().setTimeScale(0.f);
    bool ran = false;
    engine.dispatcher().post([&] { ran = true; });
    engine.advanceFrame(0.02f);
    EXPECT_TRUE(ran);
}

} // namespace
