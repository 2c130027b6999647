/*
 * Pins the rotation conventions and checks the helpers against them: angles in degrees, +Y up, +Z
 * forward, a left-handed frame, and Euler turns applied about Z, then X, then Y. fromEuler is
 * first compared with known directions and with quaternions built by hand; later tests then use it
 * to state what they expect. Most comparisons are by angle or by turned vector, because a
 * quaternion and its negative mean the same rotation; a few demand exact equality.
 */
#include "platform/math/Rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace eng {
namespace {

constexpr float kVecTolerance = 1e-4f;

void expectNear(Vec3 actual, Vec3 expected, float tolerance = kVecTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation (q and -q are the same rotation).
void expectSameRotation(Quat actual, Quat expected, float toleranceDegrees = 1e-2f) {
    // Relies on angleBetween giving 0 for q and -q, which the AngleBetween test checks separately.
    EXPECT_LT(angleBetween(actual, expected), toleranceDegrees)
        << "actual (" << actual.w << ", " << actual.x << ", " << actual.y << ", " << actual.z
        << ") expected (" << expected.w << ", " << expected.x << ", " << expected.y << ", "
        << expected.z << ")";
}

// A reference built without fromEuler. A turn about an axis is the cosine of half the angle in w
// and the axis times its sine in the rest. The rightmost factor acts on a vector first, so this
// product rolls, then pitches, then yaws.
Quat byHand(Vec3 degrees) {
    const float rx = glm::radians(degrees.x), ry = glm::radians(degrees.y),
                rz = glm::radians(degrees.z);
    const Quat qx(std::cos(rx / 2), std::sin(rx / 2), 0, 0);
    const Quat qy(std::cos(ry / 2), 0, std::sin(ry / 2), 0);
    const Quat qz(std::cos(rz / 2), 0, 0, std::sin(rz / 2));
    return qy * qx * qz;
}

const Vec3 kForward(0, 0, 1);
const Vec3 kRight(1, 0, 0);
const Vec3 kUp(0, 1, 0);

TEST(FromEuler, TurnsKnownDirections) {
    struct Case {
        Vec3 euler;
        Vec3 input;
        Vec3 expected;
        std::string reason;
    };
    // The rows with two non-zero angles tell the orders apart. For {90, 90, 0}, yaw first would
    // take forward to right, where pitch leaves it, and the result would not be down.
    const std::vector<Case> cases = {
        {{0, 90, 0}, kForward, kRight, "yaw right turns forward to right"},
        {{0, -90, 0}, kForward, -kRight, "yaw left turns forward to left"},
        {{90, 0, 0}, kForward, -kUp, "pitch +90 turns forward down"},
        {{-90, 0, 0}, kForward, kUp, "pitch -90 turns forward up"},
        {{0, 0, 90}, kRight, kUp, "roll +90 turns right to up"},
        {{0, 0, 90}, kForward, kForward, "roll keeps forward"},
        // Z first then X: roll takes right to up, pitch then takes up to forward.
        {{90, 0, 90}, kRight, kForward, "roll applied before pitch"},
        // X then Y: pitch takes forward down, yaw keeps down.
        {{90, 90, 0}, kForward, -kUp, "pitch applied before yaw"},
        // Y last: roll keeps forward, yaw then turns it right.
        {{0, 90, 45}, kForward, kRight, "yaw applied last"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        expectNear(fromEuler(c.euler) * c.input, c.expected);
    }
}

// Besides plain angles it holds pitches at and a hair off 90 and -90, where yaw and roll merge,
// and angles outside [0, 360).
const std::vector<Vec3> kEulerTable = {
    {0, 0, 0},          {30, 0, 0},          {0, 45, 0},           {0, 0, 60},
    {10, 20, 30},       {-35, 170, 80},      {300, 200, 10},       {89, 45, 10},
    {90, 30, 20},       {-90, 60, 15},       {270, 10, 350},       {120, 0, 0},
    {0.5f, 359, 1},     {45, -135, -170},    {179.9f, 0.1f, 0.2f}, {89.99f, 30, 20},
    {90.0005f, 10, 70}, {-89.9999f, 200, 5},
};

TEST(FromEuler, EqualsAxisRotationsComposedZThenXThenY) {
    for (const Vec3& e : kEulerTable) {
        SCOPED_TRACE(testing::Message() << "euler " << e.x << ", " << e.y << ", " << e.z);
        expectSameRotation(fromEuler(e), byHand(e), 1e-3f);
    }
}

// Quarter turns take no trigonometry; the result must still be the one cos and sin give, to
// the last bit, or scenes built with them would start a hair apart.
TEST(FromEuler, QuarterTurnsGiveExactlyWhatTheTrigonometryGives) {
    for (const float degrees : {90.0f, -90.0f}) {
        // Radians first, then the half, all in float: another order of operations could round to
        // different bits.
        const float half = glm::radians(degrees) * 0.5f;
        const float c = std::cos(half);
        const float s = std::sin(half);
        SCOPED_TRACE(testing::Message() << degrees << " degrees");
        // Compares components exactly, so a negated quaternion would fail here although it turns
        // the same way.
        EXPECT_EQ(fromEuler({degrees, 0, 0}), Quat(c, s, 0, 0));
        EXPECT_EQ(fromEuler({0, degrees, 0}), Quat(c, 0, s, 0));
        EXPECT_EQ(fromEuler({0, 0, degrees}), Quat(c, 0, 0, s));
    }
}

TEST(ToEuler, ReadsBackInRangeAndRoundTripsTheRotation) {
    for (const Vec3& e : kEulerTable) {
        SCOPED_TRACE(testing::Message() << "euler " << e.x << ", " << e.y << ", " << e.z);
        const Quat q = fromEuler(e);
        const Vec3 back = toEuler(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            // The bound is strict: a tiny negative angle plus 360 rounds to 360 in float, so a
            // plain wrap would break it.
            EXPECT_LT(back[i], 360.0f);
        }
        // Compares rotations and not angles, because several triples name one rotation: {120, 0,
        // 0} equals {60, 180, 180}.
        expectSameRotation(fromEuler(back), q);
        // The sign of the quaternion does not change the read-back.
        expectNear(toEuler(-q), back, 1e-3f);
    }
}

TEST(ToEuler, ReadsBackAnglesAwayFromGimbalLock) {
    struct Case {
        Vec3 euler;
        Vec3 expected;
        std::string reason;
    };
    // With pitch strictly between -90 and 90 only one wrapped triple fits, so angles can be
    // compared directly. In the identity row an angle a hair below zero would wrap to almost 360
    // and fail.
    const std::vector<Case> cases = {
        {{10, 20, 30}, {10, 20, 30}, "plain angles read back as given"},
        {{-10, -20, -30}, {350, 340, 330}, "negative angles wrap into [0, 360)"},
        {{0, 400, 0}, {0, 40, 0}, "a full turn is dropped"},
        {{0, 0, 0}, {0, 0, 0}, "identity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        expectNear(toEuler(fromEuler(c.euler)), c.expected, 1e-2f);
    }
}

// At pitch 90 yaw and roll turn about the same vertical line, so only their combination is fixed.
// Y reads 0 and Z takes the whole turn with the opposite sense: yaw 40 comes back as Z 320.
TEST(ToEuler, GimbalLockPutsTheVerticalTurnInZ) {
    const Quat q = fromEuler({90, 40, 0});
    const Vec3 back = toEuler(q);
    EXPECT_NEAR(back.x, 90.0f, 1e-2f);
    EXPECT_NEAR(back.y, 0.0f, 1e-3f);
    expectSameRotation(fromEuler(back), q);
}

TEST(AngleAxis, NormalisesTheAxisAndTreatsZeroAsIdentity) {
    // An axis of length 5 must act like a unit one; used as it is, it would give a quaternion that
    // is not of unit length.
    expectSameRotation(angleAxis(90, {0, 5, 0}), fromEuler({0, 90, 0}));
    // A zero axis cannot be normalised, since dividing by its length would give NaN.
    expectSameRotation(angleAxis(90, {0, 0, 0}), identityRotation());
    const Quat q = angleAxis(37, {1, 2, 3});
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
}

// Forward is matched exactly, while up is only a hint that settles the roll around it. Hence the
// up checks ask for a right angle to forward and for the hint's side, not for equality.
TEST(LookRotation, MapsForwardAndKeepsUpOnTheUpSide) {
    struct Case {
        Vec3 forward;
        Vec3 up;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {{0, 0, 1}, kUp, "straight ahead"},
        {{1, 0, 0}, kUp, "to the right"},
        {{0, 0, -3}, kUp, "behind, unnormalised"},
        {{1, -1, 2}, kUp, "down and to the side"},
        {{0.3f, 0.2f, -1}, {0.2f, 1, 0.1f}, "tilted up hint"},
        {{1, 0, 0}, {0, 0, 1}, "up hint along +Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const Quat q = lookRotation(c.forward, c.up);
        expectNear(q * kForward, glm::normalize(c.forward));
        const Vec3 localUp = q * kUp;
        EXPECT_NEAR(glm::dot(localUp, glm::normalize(c.forward)), 0.0f, 1e-5f);
        EXPECT_GT(glm::dot(localUp, c.up), 0.0f);
        // Right = up x forward keeps the frame left-handed like the world's.
        expectNear(q * kRight, glm::normalize(glm::cross(localUp, q * kForward)));
    }
}

TEST(LookRotation, MatchesEulerYawAndPitch) {
    expectSameRotation(lookRotation(kRight), fromEuler({0, 90, 0}));
    // This direction points 45 degrees down, which is positive pitch.
    expectSameRotation(lookRotation({0, -1, 1}), fromEuler({45, 0, 0}));
}

TEST(LookRotation, DegenerateInputsStillGiveValidRotations) {
    expectSameRotation(lookRotation({0, 0, 0}), identityRotation());
    const std::vector<Vec3> parallelToUp = {{0, 1, 0}, {0, -2, 0}};
    for (const Vec3& forward : parallelToUp) {
        SCOPED_TRACE(testing::Message() << "forward y " << forward.y);
        // Forward and up are parallel, so their cross product is zero and gives no right axis. The
        // roll is left open; only unit length and the forward direction are required.
        const Quat q = lookRotation(forward, kUp);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        expectNear(q * kForward, glm::normalize(forward));
    }
    expectNear(lookRotation({1, 0, 0}, {0, 0, 0}) * kForward, kRight);
}

// Halfway, a normalised linear blend and a slerp agree by symmetry, so these checks do not fix the
// angle at other values of t.
TEST(BlendRotation, BlendsAlongTheShorterArcAndClampsT) {
    const Quat a = fromEuler({0, 0, 0});
    const Quat b = fromEuler({0, 90, 0});
    expectSameRotation(blendRotation(a, b, 0.5f), fromEuler({0, 45, 0}));
    // -b is the same rotation; the blend must not take the long way.
    expectSameRotation(blendRotation(a, -b, 0.5f), fromEuler({0, 45, 0}));
    expectSameRotation(blendRotation(a, b, -1.0f), a);
    expectSameRotation(blendRotation(a, b, 2.0f), b);
    // Mixing the components without normalising would give a length below 1 here.
    EXPECT_NEAR(glm::length(blendRotation(a, b, 0.3f)), 1.0f, 1e-6f);
}

TEST(SlerpRotation, MovesAtConstantSpeedAndClampsT) {
    const Quat a = fromEuler({0, 10, 0});
    const Quat b = fromEuler({0, 130, 0});
    // The ends are 120 degrees apart, so a quarter of the way is 30 and the yaw is 40. A
    // normalised linear blend would reach only about 37.8.
    expectSameRotation(slerpRotation(a, b, 0.25f), fromEuler({0, 40, 0}));
    expectSameRotation(slerpRotation(a, -b, 0.25f), fromEuler({0, 40, 0}));
    expectSameRotation(slerpRotation(a, b, 5.0f), b);
}

TEST(AngleBetween, IsInZeroTo180) {
    EXPECT_NEAR(angleBetween(fromEuler({0, 10, 0}), fromEuler({0, 70, 0})), 60.0f, 1e-3f);
    // Yaw 270 is the same as yaw -90, so the shorter way is 90.
    EXPECT_NEAR(angleBetween(fromEuler({0, 0, 0}), fromEuler({0, 270, 0})), 90.0f, 1e-3f);
    EXPECT_NEAR(angleBetween(identityRotation(), fromEuler({0, 180, 0})), 180.0f, 1e-3f);
    const Quat q = fromEuler({10, 20, 30});
    EXPECT_NEAR(angleBetween(q, -q), 0.0f, 1e-3f);
    // The cosine of half this angle differs from 1 by about 1e-7, close to the resolution of
    // float, so an arc cosine of the dot product alone would be too coarse.
    EXPECT_NEAR(angleBetween(q, q * angleAxis(0.05f, kUp)), 0.05f, 5e-3f);
}

TEST(RotateTowards, StepsByMaxDegreesAndLandsExactly) {
    const Quat from = identityRotation();
    const Quat to = fromEuler({0, 90, 0});
    expectSameRotation(rotateTowards(from, to, 30), fromEuler({0, 30, 0}));
    const Quat landed = rotateTowards(from, to, 200);
    // Exact, not near: a limit above the remaining angle returns the target itself, so arrival can
    // be tested by equality.
    EXPECT_EQ(landed, to);
    expectSameRotation(rotateTowards(from, to, 0), from);

    Quat q = from;
    // Steps of 25 reach 25, 50 and 75; the fourth has only 15 left and lands on the target. The
    // remaining six must stay there without overshooting.
    for (int step = 0; step < 10; ++step) {
        q = rotateTowards(q, to, 25);
        EXPECT_LE(angleBetween(q, from), 90.0f + 1e-3f);
    }
    EXPECT_EQ(q, to);
}

TEST(FromToRotation, TakesFromOntoTo) {
    struct Case {
        Vec3 from;
        Vec3 to;
        std::string reason;
    };
    // For opposite directions the cross product is zero and the turn axis must be chosen
    // separately. All three axes are tried because one fixed helper axis would be parallel to one
    // of them.
    const std::vector<Case> cases = {
        {{0, 0, 1}, {1, 0, 0}, "quarter turn"},
        {{1, 2, 3}, {-3, 0.5f, 2}, "general, unnormalised"},
        {{0, 0, 1}, {0, 0, 4}, "same direction"},
        {{0, 0, 1}, {0, 0, -1}, "opposite along Z"},
        {{1, 0, 0}, {-1, 0, 0}, "opposite along X"},
        {{0, 1, 0}, {0, -1, 0}, "opposite along Y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const Quat q = fromToRotation(c.from, c.to);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        expectNear(q * glm::normalize(c.from), glm::normalize(c.to));
    }
    // Shortest turn: the angle equals the angle between the directions.
    EXPECT_NEAR(angleBetween(identityRotation(), fromToRotation({0, 0, 1}, {1, 0, 1})), 45.0f,
                1e-3f);
    // A zero vector has no direction to turn from, so nothing is turned.
    expectSameRotation(fromToRotation({0, 0, 0}, {1, 0, 0}), identityRotation());
}

// In the first row the offset from the pivot is (1, 0, 0); yaw 90 takes it to (0, 0, -1), and
// adding the pivot gives (1, 0, 0). The second point lies on the axis and stays. The third axis
// has length 2 and must act as a unit one, and a zero axis leaves the point where it is.
TEST(RotatePointAround, TurnsAboutThePivot) {
    expectNear(rotatePointAround({2, 0, 1}, {1, 0, 1}, kUp, 90), {1, 0, 0});
    expectNear(rotatePointAround({1, 5, 1}, {1, 0, 1}, kUp, 90), {1, 5, 1});
    expectNear(rotatePointAround({0, 1, 3}, {0, 0, 3}, {2, 0, 0}, 90), {0, 0, 4});
    expectNear(rotatePointAround({4, 4, 4}, {0, 0, 0}, {0, 0, 0}, 90), {4, 4, 4});
}

} // namespace
} // namespace eng
