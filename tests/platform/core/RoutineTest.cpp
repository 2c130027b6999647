/*
 * Checks how routines, coroutines started on a component, wait, resume, stop and end, and how
 * delayed calls run. Small probe components count how far their bodies get; the tests start them,
 * step the engine by hand and compare the counters. A body runs up to its first wait inside
 * startRoutine, so a counter can change before the next frame.
 */
#include "support/SceneFixture.h"

#include "platform/core/Routine.h"

#include <gtest/gtest.h>

namespace eng::test {
namespace {

class Blinker : public Component {
  public:
    // The count rises before the wait, so n finished waits give n + 1 blinks. The loop has no
    // exit, so a stop or the end of its component must end it.
    Routine blink(float interval) {
        for (;;) {
            ++blinks;
            co_await WaitSeconds{interval};
        }
    }
    // finished is set one resumption after the last increment: a count of 3 needs three frames,
    // not two.
    Routine countFrames(int count) {
        for (int i = 0; i < count; ++i) {
            ++frames;
            co_await NextFrame{};
        }
        finished = true;
    }
    int blinks = 0;
    int frames = 0;
    bool finished = false;
};

class Operation : public AsyncOperation {
  public:
    bool isDone() const override { return done; }
    bool done = false;
};

class RoutineTest : public SceneFixture, public ::testing::Test {
  protected:
    Blinker& blinker = addObjectWith<Blinker>("blinker");
    void SetUp() override { frame(); }
};

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitThenOnGameTime) {
    blinker.startRoutine(blinker.blink(0.35f), "blink");
    EXPECT_EQ(blinker.blinks, 1);
    frames(17, 0.02f); // 0.34 s
    EXPECT_EQ(blinker.blinks, 1);
    frame(0.02f); // 0.36 s
    EXPECT_EQ(blinker.blinks, 2);
}

TEST_F(RoutineTest, OneSecondWaitsKeepTheirPaceOverAMinuteOfFloatFrameTimes) {
    blinker.startRoutine(blinker.blink(1.f));
    // 0.02f lies slightly below 0.02, so 50 frames fall just short of a second. Waits compared
    // strictly and restarted each time would need 51 frames, giving 58 waits and 59 blinks in 3000
    // frames.
    frames(60 * 50, 0.02f); // sixty seconds; the float frame times sum a little short of that
    EXPECT_EQ(blinker.blinks, 61) << "one blink at the start and one per second, none late";
}

TEST_F(RoutineTest, StandsStillAtTimeScaleZero) {
    blinker.startRoutine(blinker.blink(0.1f), "blink");
    engine.time().setTimeScale(0.f);
    frames(100, 0.02f);
    EXPECT_EQ(blinker.blinks, 1);
    engine.time().setTimeScale(1.f);
    // 0.12 s of game time covers one wait of 0.1 s but not two, so the frames at scale zero must
    // have added nothing.
    frames(6, 0.02f);
    EXPECT_EQ(blinker.blinks, 2);
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrameAndFinishes) {
    blinker.startRoutine(blinker.countFrames(3));
    EXPECT_EQ(blinker.frames, 1);
    frame();
    EXPECT_EQ(blinker.frames, 2);
    frames(2);
    EXPECT_TRUE(blinker.finished);
    EXPECT_EQ(engine.routines().routineCount(), 0);
}

TEST_F(RoutineTest, StopByNameStopsOnlyThatName) {
    blinker.startRoutine(blinker.blink(0.02f), "a");
    blinker.startRoutine(blinker.blink(0.02f), "b");
    EXPECT_TRUE(blinker.isRoutineRunning("a"));
    blinker.stopRoutine("a");
    EXPECT_FALSE(blinker.isRoutineRunning("a"));
    EXPECT_TRUE(blinker.isRoutineRunning("b"));
    // Both routines raise the same counter, so a rise of exactly one shows that one of them is
    // gone.
    const int before = blinker.blinks;
    frame();
    EXPECT_EQ(blinker.blinks, before + 1) << "only b still blinks";
}

TEST_F(RoutineTest, EndsWithItsObjectAndOnDeactivation) {
    blinker.startRoutine(blinker.blink(0.02f), "blink");
    blinker.object().setActive(false);
    EXPECT_FALSE(blinker.isRoutineRunning("blink"));
    blinker.object().setActive(true);
    EXPECT_EQ(blinker.startRoutine(blinker.blink(0.02f), "blink") != 0, true);
    engine.destroy(&blinker.object());
    frame();
    EXPECT_EQ(engine.routines().routineCount(), 0);
}

TEST_F(RoutineTest, WaitsForAnOperation) {
    // The coroutine keeps a reference, not a copy, so the operation must stay alive until the wait
    // has ended.
    Operation operation;
    struct Waiter : Component {
        Routine wait(const AsyncOperation& op) {
            co_await WaitFor{op};
            done = true;
        }
        bool done = false;
    };
    auto& waiter = add<Waiter>(blinker.object());
    frame();
    waiter.startRoutine(waiter.wait(operation));
    frames(3);
    EXPECT_FALSE(waiter.done);
    operation.done = true;
    frame();
    EXPECT_TRUE(waiter.done);
}

TEST_F(RoutineTest, RoutineMayStopItself) {
    struct SelfStopper : Component {
        Routine run() {
            co_await NextFrame{};
            stopRoutine("self");
            ++afterStop; // runs to the next suspension, which never resumes
            co_await NextFrame{};
            ++afterStop;
        }
        int afterStop = 0;
    };
    auto& stopper = add<SelfStopper>(blinker.object());
    frame();
    stopper.startRoutine(stopper.run(), "self");
    frames(3);
    EXPECT_EQ(stopper.afterStop, 1);
    EXPECT_FALSE(stopper.isRoutineRunning("self"));
}

TEST_F(RoutineTest, DelayedCallsRunOnGameTimeAndCanBeCancelled) {
    int a = 0;
    int b = 0;
    blinker.invoke("a", 0.1f, [&] { ++a; });
    blinker.invoke("b", 0.1f, [&] { ++b; });
    EXPECT_TRUE(blinker.isInvoking("a"));
    blinker.cancelInvoke("b");
    engine.time().setTimeScale(0.f);
    frames(20);
    EXPECT_EQ(a, 0);
    engine.time().setTimeScale(1.f);
    // Four default frames must stay under 0.1 s and the two after them must reach it.
    frames(4);
    EXPECT_EQ(a, 0);
    frames(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(blinker.isInvoking("a"));
}

} // namespace
} // namespace eng::test
