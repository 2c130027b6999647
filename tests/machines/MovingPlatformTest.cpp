#include "machines/MovingPlatform.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using eng::Vec3;

constexpr float kSpeed = 1.5f; // 0.03 m per 0.02 s step: the 5 m run is no whole number of steps

// A kinematic platform box on a run from x = 0 (startPos) to x = 5 (endPos).
struct PlatformRun : eng::test::SceneFixture {
    game::MovingPlatform& makePlatform(Vec3 at, float waiting, bool moving) {
        platform.node().setPosition(at);
        auto& body = add<eng::RigidBody>(platform);
        body.setKinematic(true);
        body.useGravity = false;
        add<eng::BoxCollider>(platform).size = Vec3(2.f, 0.2f, 2.f);
        startPos.node().setPosition(Vec3(0.f));
        endPos.node().setPosition(Vec3(5.f, 0.f, 0.f));
        auto& mover = addObjectWith<game::MovingPlatform>("mover");
        mover.platform = &platform.node();
        mover.startPos = &startPos.node();
        mover.endPos = &endPos.node();
        mover.platformSpeed = kSpeed;
        mover.timerDown = waiting;
        mover.isMoved = moving;
        return mover;
    }

    // x of the platform after each 0.02 s frame, for `seconds`.
    std::vector<float> track(float seconds) {
        std::vector<float> xs;
        const int count = static_cast<int>(std::lround(seconds / 0.02f));
        for (int i = 0; i < count; ++i) {
            frame();
            xs.push_back(platform.node().position().x);
        }
        return xs;
    }

    eng::GameObject& platform = object("platform");
    eng::GameObject& startPos = object("startPos");
    eng::GameObject& endPos = object("endPos");
};

struct MovingPlatformTest : PlatformRun, ::testing::Test {};

// Frames (0.02 s) at which the platform turned from rising x to falling, or the reverse,
// with the standing frames between: {first standing frame, first moving frame after it}.
struct Stop {
    int from;
    int to;
};
std::vector<Stop> stops(const std::vector<float>& xs, float startX) {
    std::vector<Stop> found;
    float previous = startX;
    int standingSince = -1;
    for (int i = 0; i < static_cast<int>(xs.size()); ++i) {
        const bool moved = std::abs(xs[static_cast<std::size_t>(i)] - previous) > 1e-6f;
        if (!moved && standingSince < 0) {
            standingSince = i;
        }
        if (moved && standingSince >= 0) {
            found.push_back({standingSince, i});
            standingSince = -1;
        }
        previous = xs[static_cast<std::size_t>(i)];
    }
    return found;
}

TEST_F(MovingPlatformTest, WaitsAtEachEndThenTravelsToTheOther) {
    makePlatform(Vec3(0.f), 1.f, false);
    const std::vector<float> xs = track(12.f);
    const std::vector<Stop> waits = stops(xs, 0.f);
    ASSERT_GE(waits.size(), 3u);
    // At the start: standing from the first frame; the timer runs out in the 51st step
    // (1 - 51 x 0.02 < 0) and the platform moves in the next one.
    EXPECT_EQ(waits[0].from, 0);
    EXPECT_NEAR(waits[0].to, 51, 1);

    // At the far end it rests within one step, without snapping: the step that finds it
    // less than a step away (at 4.98) still makes its move, to 5.01.
    const float farthest = xs[static_cast<std::size_t>(waits[1].from)];
    EXPECT_NEAR(farthest, 5.01f, 1e-4f);
    EXPECT_NEAR(waits[1].to - waits[1].from, 51, 1) << "waits the whole time again";
    EXPECT_LT(xs[static_cast<std::size_t>(waits[1].to)], farthest) << "and heads back";

    const float nearest = xs[static_cast<std::size_t>(waits[2].from)];
    EXPECT_LT(std::abs(nearest), kSpeed * 0.02f);
}

TEST_F(MovingPlatformTest, AWaitingTimeOfZeroOrLessTurnsBackAtTheFirstArrivalStep) {
    for (float waiting : {0.f, -1.f}) {
        SCOPED_TRACE(waiting);
        PlatformRun scene;
        scene.makePlatform(Vec3(0.f), waiting, false);
        const std::vector<float> xs = scene.track(8.f);
        const std::vector<Stop> waits = stops(xs, 0.f);
        ASSERT_GE(waits.size(), 1u);
        EXPECT_EQ(waits[0].from, 0);
        EXPECT_EQ(waits[0].to, 1) << "standing only in the first step, at the start";
        // At the far end the x rises, then falls at once: no frame standing still.
        float peak = 0.f;
        for (float x : xs) {
            peak = std::max(peak, x);
        }
        EXPECT_GT(peak, 4.9f);
        EXPECT_EQ(waits.size(), 1u) << "no wait at the far end or back at the start";
    }
}

TEST_F(MovingPlatformTest, APlatformAwayFromStartPosNeverMovesUnlessItStartsMoving) {
    struct Case {
        bool moving;
        const char* reason;
    };
    for (const Case& c : {Case{false, "not within a step of startPos and nothing starts it"},
                          Case{true, "started: it travels to startPos first"}}) {
        SCOPED_TRACE(c.reason);
        PlatformRun scene;
        scene.makePlatform(Vec3(3.f, 0.f, 0.f), 0.5f, c.moving);
        const std::vector<float> xs = scene.track(3.f);
        if (c.moving) {
            EXPECT_LT(xs.back(), 3.f);
            EXPECT_LT(*std::min_element(xs.begin(), xs.end()), kSpeed * 0.02f);
        } else {
            for (float x : xs) {
                ASSERT_EQ(x, 3.f);
            }
        }
    }
}

} // namespace

namespace {

TEST(MovingPlatformSceneErrorTest, APlatformWithoutARigidBodyIsLoggedOnceAndStays) {
    eng::test::SceneFixture scene;
    eng::GameObject& platform = scene.object("platform");
    eng::GameObject& end = scene.object("end");
    end.node().setPosition(Vec3(5.f, 0.f, 0.f));
    auto& mover = scene.addObjectWith<game::MovingPlatform>("mover");
    mover.platform = &platform.node();
    mover.startPos = &end.node();
    mover.endPos = &end.node();
    mover.platformSpeed = 1.f;
    mover.isMoved = true;
    scene.runFor(1.f);
    EXPECT_EQ(platform.node().position(), Vec3(0.f));
    EXPECT_EQ(scene.log.count("MovingPlatform: the platform has no RigidBody to move"), 1);
}

} // namespace
