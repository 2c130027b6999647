/*
 * Checks numeric helpers that step, damp and wrap values, through tables of literal cases and
 * through frame loops that feed a result back in as the next input. The tables pin single answers,
 * such as which way a half turn goes. The loops look for faults that build up over many calls,
 * such as overshoot, reversal or stopping just short of the target. The damping tests also carry a
 * velocity from call to call, because smoothDamp reads it and writes it back. Exact comparison is
 * used where a helper must return the target itself, and a tolerance where rounding is expected.
 */
#include "platform/math/Scalar.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

namespace eng {
namespace {

TEST(MoveTowards, ScalarStepsAndLandsExactly) {
    struct Case {
        float current, target, maxDelta, expected;
        std::string reason;
    };
    // Equal values, a zero step and a step of exactly the remaining distance sit on the edges
    // between stepping and landing. With -2 from 0 towards 10 the value goes to -2, so the sign of
    // the step is kept rather than clamped.
    const std::vector<Case> cases = {
        {0, 10, 3, 3, "step up"},
        {10, 0, 3, 7, "step down"},
        {0, 0.1f, 3, 0.1f, "within reach lands on target"},
        {0, 3, 3, 3, "exactly at reach"},
        {5, 5, 1, 5, "already there"},
        {0, 10, -2, -2, "negative step moves away"},
        {0, 10, 0, 0, "zero step stays"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Exact equality is intended: within reach the target itself must come back, not a sum
        // that lies one rounding error away.
        EXPECT_EQ(moveTowards(c.current, c.target, c.maxDelta), c.expected);
    }
}

TEST(MoveTowards, ScalarNeverOvershootsAndEndsExactlyOnTarget) {
    float value = 0.0f;
    const float target = 1.0f;
    // Seven steps of 0.13 reach about 0.91 and the eighth lands on 1, so the remaining twelve
    // check that the value stays there.
    for (int step = 0; step < 20; ++step) {
        value = moveTowards(value, target, 0.13f);
        EXPECT_LE(value, target);
    }
    EXPECT_EQ(value, target);
}

TEST(MoveTowards, VectorFollowsTheStepRule) {
    struct Case {
        Vec3 p, q;
        float d;
        Vec3 expected;
        std::string reason;
    };
    // In the half-way case the offset is (3, 4, 0) with length 5, so a step of 2.5 adds half of
    // it, (1.5, 2, 0), and gives (2.5, 3, 1). When p equals q there is no direction to normalise,
    // and the point itself is expected for either sign of the step. A negative step must skip the
    // "within reach" shortcut, or -0.5 at distance 1 would jump to q.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {10, 0, 0}, 4, {4, 0, 0}, "step along the line"},
        {{1, 1, 1}, {4, 5, 1}, 2.5f, {2.5f, 3, 1}, "3-4-5 triangle, half way"},
        {{0, 0, 0}, {3, 4, 0}, 5, {3, 4, 0}, "exactly at reach"},
        {{0, 0, 0}, {3, 4, 0}, 50, {3, 4, 0}, "far within reach"},
        {{2, 2, 2}, {2, 2, 2}, 1, {2, 2, 2}, "p equals q"},
        {{2, 2, 2}, {2, 2, 2}, -1, {2, 2, 2}, "p equals q with a negative step"},
        {{0, 0, 0}, {3, 4, 0}, -5, {-3, -4, 0}, "negative step moves away"},
        {{0, 0, 0}, {0, 0, 1}, -0.5f, {0, 0, -0.5f}, "negative step within reach still moves away"},
        {{0, 0, 0}, {3, 4, 0}, 0, {0, 0, 0}, "zero step stays"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const Vec3 result = moveTowards(c.p, c.q, c.d);
        // A NaN component fails this check as well, since no comparison with NaN holds.
        EXPECT_NEAR(result.x, c.expected.x, 1e-6f);
        EXPECT_NEAR(result.y, c.expected.y, 1e-6f);
        EXPECT_NEAR(result.z, c.expected.z, 1e-6f);
    }
}

TEST(MoveTowards, VectorNeverOvershootsAndEndsExactlyOnTarget) {
    const Vec3 target(0.3f, -1.7f, 2.9f);
    Vec3 p(-4.1f, 2.2f, 0.5f);
    float lastDistance = glm::length(target - p);
    // The start is about 6.35 from the target, so steps of 0.37 arrive on the 18th, and the rest
    // of the loop checks that the point does not jitter around the target.
    for (int step = 0; step < 100; ++step) {
        p = moveTowards(p, target, 0.37f);
        const float distance = glm::length(target - p);
        // Equality has to be allowed because the distance stays at 0 after arrival.
        EXPECT_LE(distance, lastDistance);
        lastDistance = distance;
    }
    EXPECT_EQ(p, target);
}

TEST(ClampedApproach, ClampsT) {
    // A quarter of the way from 2 to 6 is 2 + 4 * 0.25 = 3. Factors outside 0 to 1 give an
    // endpoint instead of extrapolating.
    EXPECT_FLOAT_EQ(clampedApproach(2, 6, 0.25f), 3);
    EXPECT_FLOAT_EQ(clampedApproach(2, 6, -1), 2);
    EXPECT_FLOAT_EQ(clampedApproach(2, 6, 3), 6);
}

TEST(ScalarHelpers, Clamp01InverseLerpRepeat) {
    EXPECT_EQ(clamp01(-0.5f), 0.0f);
    EXPECT_EQ(clamp01(0.4f), 0.4f);
    EXPECT_EQ(clamp01(1.5f), 1.0f);

    EXPECT_FLOAT_EQ(inverseLerp(2, 6, 3), 0.25f);
    // A descending range works too: (3 - 6) / (2 - 6) = 0.75.
    EXPECT_FLOAT_EQ(inverseLerp(6, 2, 3), 0.75f);
    EXPECT_EQ(inverseLerp(2, 6, 10), 1.0f);
    EXPECT_EQ(inverseLerp(2, 6, -10), 0.0f);
    // An empty range would divide 0 by 0, so the result is fixed at 0.
    EXPECT_EQ(inverseLerp(4, 4, 4), 0.0f);

    // Two whole lengths of 3 drop out of 7.5 and leave 1.5, while -1 is lifted by one length to 2,
    // so negative input still lands in the range from 0 up to the length.
    EXPECT_FLOAT_EQ(repeat(7.5f, 3), 1.5f);
    EXPECT_FLOAT_EQ(repeat(-1, 3), 2);
    EXPECT_EQ(repeat(6, 3), 0.0f);
    EXPECT_EQ(repeat(-1e-8f, 360), 0.0f); // rounds to 360, which wraps to 0
    // A length of zero has no remainder, so 0 is expected rather than NaN.
    EXPECT_EQ(repeat(5, 0), 0.0f);
}

TEST(DeltaAngle, TakesTheShortestWayInMinus180To180) {
    struct Case {
        float current, target, expected;
        std::string reason;
    };
    // The result lies above -180 and up to +180, so both ways of writing a half turn give +180.
    // From -710 to 20 the raw difference is 730, which is two whole turns plus 10. A difference of
    // 181 is shorter the other way round, as -179.
    const std::vector<Case> cases = {
        {10, 30, 20, "plain"},
        {30, 10, -20, "plain backwards"},
        {350, 10, 20, "wraps up through 360"},
        {10, 350, -20, "wraps down through 0"},
        {0, 180, 180, "half turn is +180"},
        {180, 0, 180, "half turn the other way is also +180"},
        {0, -180, 180, "-180 is reported as +180"},
        {0, 720, 0, "whole turns drop out"},
        {-710, 20, 10, "far negative current"},
        {0, 181, -179, "just past half turn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_NEAR(deltaAngle(c.current, c.target), c.expected, 1e-4f);
    }
}

TEST(MoveTowardsAngle, GoesTheShortWayAndLandsOnTarget) {
    // The result is not wrapped: 350 plus a step of 10 stays 360 instead of becoming 0.
    EXPECT_FLOAT_EQ(moveTowardsAngle(350, 20, 10), 360);
    EXPECT_FLOAT_EQ(moveTowardsAngle(10, 340, 5), 5);
    // The short way from 355 to 3 is 8 degrees, within the step of 10, so the target comes back as
    // given, 3 and not 363.
    EXPECT_EQ(moveTowardsAngle(355, 3, 10), 3.0f);
}

TEST(Approximately, UsesRelativeAndAbsoluteTolerance) {
    struct Case {
        float a, b;
        bool expected;
        std::string reason;
    };
    // The pairs bracket each tolerance. Near zero the limit lies between 4 and 9 times
    // FLT_EPSILON, and at one million it lies between a difference of 0.5 and one of 2.
    const std::vector<Case> cases = {
        {1.0f, 1.0f, true, "equal"},
        {0.0f, 4.0f * FLT_EPSILON, true, "within the absolute floor"},
        {0.0f, 9.0f * FLT_EPSILON, false, "beyond the absolute floor"},
        {1e6f, 1e6f + 0.5f, true, "within relative tolerance"},
        {1e6f, 1e6f + 2.0f, false, "beyond relative tolerance"},
        {1.0f, 1.001f, false, "clearly different"},
        {-1.0f, 1.0f, false, "opposite signs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(approximately(c.a, c.b), c.expected);
    }
}

TEST(SmoothDamp, ConvergesWithoutOvershoot) {
    struct Case {
        float current, target, smoothTime, maxSpeed;
        std::string reason;
    };
    // An infinite maximum speed switches the limit off, so those cases test the damping alone.
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Case> cases = {
        {0, 10, 0.3f, inf, "upwards"},
        {10, -5, 0.5f, inf, "downwards"},
        {0, 10, 0.05f, inf, "smooth time shorter than a frame"},
        {0, 100, 0.3f, 20, "limited speed"},
    };
    const float dt = 1.0f / 60.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        float value = c.current;
        // Velocity is state that belongs to one motion, so it starts again at rest for each case.
        float velocity = 0.0f;
        // The sign folds rising and falling cases into one pair of checks. Going from 10 to -5 it
        // is -1, so a value of 4 gives (4 + 5) * -1 = -9, which counts as not there yet.
        const float direction = c.target > c.current ? 1.0f : -1.0f;
        float previous = value;
        // This is 20 seconds of frames. The case limited to 20 units per second needs at least 5
        // of them to cover its 100 units.
        for (int frame = 0; frame < 60 * 20; ++frame) {
            value = smoothDamp(value, c.target, velocity, c.smoothTime, dt, c.maxSpeed);
            // An ASSERT leaves the test at the first bad frame, so one fault does not print
            // hundreds of failures.
            ASSERT_LE((value - c.target) * direction, 0.0f) << "overshoot at frame " << frame;
            ASSERT_GE((value - previous) * direction, 0.0f) << "reversed at frame " << frame;
            previous = value;
        }
        EXPECT_NEAR(value, c.target, 1e-3f);
    }
}

TEST(SmoothDamp, RespectsMaxSpeed) {
    float velocity = 0.0f;
    float value = 0.0f;
    const float dt = 0.02f;
    // Four seconds at 10 units per second cover about 40 of the 1000 units, so the target stays
    // far away and the limit matters throughout.
    for (int frame = 0; frame < 200; ++frame) {
        const float next = smoothDamp(value, 1000, velocity, 0.5f, dt, 10);
        // The extra one percent leaves room for rounding when the speed is worked back from two
        // positions.
        EXPECT_LE((next - value) / dt, 10.0f * 1.01f);
        value = next;
    }
}

TEST(SmoothDamp, ZeroSmoothTimeJumpsAndZeroDeltaTimeHolds) {
    // The velocity starts at a value other than zero so that a reset to 0 and an untouched
    // velocity can be told apart.
    float velocity = 3.0f;
    EXPECT_EQ(smoothDamp(1, 8, velocity, 0, 0.1f), 8.0f);
    EXPECT_EQ(velocity, 0.0f);

    velocity = 3.0f;
    EXPECT_EQ(smoothDamp(1, 8, velocity, -1, 0.1f), 8.0f);
    EXPECT_EQ(velocity, 0.0f);

    // With no time passed, both the value and the velocity must stay as they were.
    velocity = 3.0f;
    EXPECT_EQ(smoothDamp(1, 8, velocity, 0.3f, 0), 1.0f);
    EXPECT_EQ(velocity, 3.0f);
    // At rest on the target with zero time, a velocity worked out as distance over time would be 0
    // / 0, hence the NaN check.
    velocity = 0.0f;
    EXPECT_EQ(smoothDamp(8, 8, velocity, 0.3f, 0), 8.0f);
    EXPECT_FALSE(std::isnan(velocity));

    Vec3 velocity3(1, 2, 3);
    EXPECT_EQ(smoothDamp(Vec3(1), Vec3(5), velocity3, 0, 0.1f), Vec3(5));
    EXPECT_EQ(velocity3, Vec3(0));
    velocity3 = Vec3(1, 2, 3);
    EXPECT_EQ(smoothDamp(Vec3(1), Vec3(5), velocity3, 0.3f, 0), Vec3(1));
    EXPECT_EQ(velocity3, Vec3(1, 2, 3));
}

TEST(SmoothDampAngle, TakesTheShortWayRound) {
    float value = 350.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        // The short way from 350 to 10 leads up through 360, and the value is not wrapped, so it
        // settles near 370.
        value = smoothDampAngle(value, 10, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_GE(value, 350.0f) << "went the long way at frame " << frame;
        ASSERT_LE(value, 370.0f + 1e-3f);
    }
    // The value ends near 370 while the target is 10, so they are compared as angles.
    EXPECT_NEAR(deltaAngle(value, 10), 0.0f, 1e-3f);
}

TEST(SmoothDamp, VectorConvergesAlongTheLineWithoutOvershoot) {
    const Vec3 start(0, 0, 0);
    const Vec3 target(3, -4, 12);
    const Vec3 direction = glm::normalize(target - start);
    Vec3 value = start;
    Vec3 velocity(0);
    for (int frame = 0; frame < 60 * 10; ++frame) {
        value = smoothDamp(value, target, velocity, 0.4f, 1.0f / 60.0f);
        // The dot product with the unit direction is the signed distance past the target along the
        // line, so it must not become positive.
        ASSERT_LE(glm::dot(value - target, direction), 0.0f) << "overshoot at frame " << frame;
        // The cross product with a unit vector has the length of the distance from the line, so
        // this catches axes that are damped out of step.
        ASSERT_NEAR(glm::length(glm::cross(value - start, direction)), 0.0f, 1e-4f);
    }
    EXPECT_NEAR(glm::length(value - target), 0.0f, 1e-3f);
}

TEST(SmoothDamp, VectorMaxSpeedLimitsTheLengthOfTheStep) {
    Vec3 value(0);
    Vec3 velocity(0);
    const float dt = 0.02f;
    for (int frame = 0; frame < 200; ++frame) {
        // The target is off both axes on purpose: a limit applied to x and y separately would
        // allow a step speed of up to about 14.1 instead of 10.
        const Vec3 next = smoothDamp(value, Vec3(600, 800, 0), velocity, 0.5f, dt, 10);
        EXPECT_LE(glm::length(next - value) / dt, 10.0f * 1.01f);
        value = next;
    }
}

} // namespace
} // namespace eng
