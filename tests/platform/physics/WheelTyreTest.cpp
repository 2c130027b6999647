/*
 * Checks the wheel maths against figures worked out by hand: the friction factor for a given slip,
 * wheel spin under torque, brake and ground contact, the tyre's two forces together, and the
 * suspension force. The spin tests carry the state from step to step themselves, writing the
 * returned angular velocity back into the input before the next call. Cart does this for a wheel
 * and the body it carries, while movingTyre builds a rolling tyre that the tyre tests then alter.
 */
#include "platform/physics/WheelTyre.h"
#include "platform/physics/WheelFrictionCurve.h"
#include "platform/physics/WheelSpin.h"
#include "platform/physics/WheelSuspension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace eng {
namespace {

constexpr float kStep = 0.02f;

TEST(WheelFrictionCurveTest, RisesToTheExtremumThenSettlesOnTheAsymptote) {
    // Slip and value of the extremum, slip and value of the asymptote, then a factor on both
    // values. The peak is 1 * 2 = 2 and the tail 0.5 * 2 = 1; slip 0.6 lies midway between 0.4 and
    // 0.8, so it gives their mean, 1.5.
    const WheelFrictionCurve curve{0.4f, 1.f, 0.8f, 0.5f, 2.f};
    struct Case {
        const char* reason;
        float slip;
        float factor;
    };
    const std::vector<Case> cases = {
        {"no slip, no grip", 0.f, 0.f},
        {"linear below the extremum", 0.2f, 1.f},
        {"the extremum", 0.4f, 2.f},
        {"halfway down to the asymptote", 0.6f, 1.5f},
        {"the asymptote", 0.8f, 1.f},
        {"flat past the asymptote", 5.f, 1.f},
        {"negative slip grips the same", -0.2f, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_NEAR(curve.evaluate(c.slip), c.factor, 1e-5f);
    }
    EXPECT_FLOAT_EQ(curve.peak(), 2.f);
    // With both slips at zero there is no rising part to interpolate, so zero slip must give the
    // extremum value, not 0 / 0.
    EXPECT_FLOAT_EQ((WheelFrictionCurve{0.f, 1.f, 0.f, 0.6f, 1.f}).evaluate(0.f), 1.f);
    // A negative factor must end as no grip; a negative result would push the wheel along its
    // slide.
    EXPECT_FLOAT_EQ((WheelFrictionCurve{0.4f, 1.f, 0.8f, 0.5f, -1.f}).evaluate(0.4f), 0.f);
}

// A wheel alone in the air: d(omega)/dt = (T - c omega) / I.
TEST(WheelSpinTest, AirborneSpinFollowsTorqueDampingAndBrake) {
    WheelSpinInput in;
    in.inertia = 2.5f;
    in.radius = 0.5f;
    in.motorTorque = 100.f;
    for (int i = 0; i < 50; ++i) { // one second
        in.angularVelocity = stepWheelSpin(in).angularVelocity;
    }
    EXPECT_NEAR(in.angularVelocity, 100.f / 2.5f, 1e-3f);

    // The spin decays with time constant I / c = 2.5 / 10 = 0.25 s, so these ten seconds are ample
    // to fall from 40 rad/s to the balance at 10.
    in.dampingRate = 10.f;
    for (int i = 0; i < 500; ++i) {
        in.angularVelocity = stepWheelSpin(in).angularVelocity;
    }
    EXPECT_NEAR(in.angularVelocity, 100.f / 10.f, 1e-3f) << "damping balances the motor";

    in.motorTorque = 0.f;
    in.dampingRate = 0.f;
    in.brakeTorque = 50.f; // removes 0.4 rad/s per step
    in.angularVelocity = 10.f;
    float previous = in.angularVelocity;
    int steps = 0;
    while (in.angularVelocity > 0.f && steps < 100) {
        const WheelSpinResult out = stepWheelSpin(in);
        EXPECT_LT(out.angularVelocity, previous);
        previous = in.angularVelocity = out.angularVelocity;
        ++steps;
    }
    // Float rounding can leave a sliver of speed after step 25 that takes one more step to remove,
    // hence the tolerance of 1.
    EXPECT_NEAR(steps, 25, 1) << "10 rad/s at 0.4 rad/s per step";
    for (int i = 0; i < 10; ++i) {
        const WheelSpinResult out = stepWheelSpin(in);
        EXPECT_EQ(out.angularVelocity, 0.f) << "a brake never turns the wheel backwards";
        EXPECT_TRUE(out.locked);
        in.angularVelocity = out.angularVelocity;
    }
}

// A wheel on a body of mass m that moves only along the wheel's forward axis.
struct Cart {
    float mass = 250.f;
    float speed = 0.f;
    WheelSpinInput wheel;

    Cart() {
        wheel.inertia = 2.5f;
        wheel.radius = 0.5f;
        wheel.grounded = true;
        // High enough to keep the rolling tests from slipping: 200 Nm at a radius of 0.5 asks for
        // at most 400 N.
        wheel.forceLimit = 5000.f;
    }
    WheelSpinResult step() {
        // Speed and mass are copied in on each step because tests set them on the cart, not on the
        // wheel input. Wheel and cart then both advance from the same result, which keeps them
        // consistent.
        wheel.contactSpeed = speed;
        wheel.inverseMass = 1.f / mass;
        const WheelSpinResult out = stepWheelSpin(wheel);
        wheel.angularVelocity = out.angularVelocity;
        speed += out.force * kStep / mass;
        return out;
    }
};

TEST(WheelSpinTest, MotorTorqueRollsTheCartWithoutSlipAndConservesAngularMomentum) {
    Cart cart;
    cart.wheel.motorTorque = 200.f;
    for (int i = 0; i < 100; ++i) { // two seconds
        cart.step();
    }
    // Torque impulse about the contact = (I + m r^2) omega when rolling.
    const float r = cart.wheel.radius;
    // 400 / (2.5 + 250 * 0.25) = 400 / 65, about 6.15 rad/s, or 3.08 m/s at the rim.
    const float expectedOmega = 200.f * 2.f / (cart.wheel.inertia + cart.mass * r * r);
    EXPECT_NEAR(cart.wheel.angularVelocity, expectedOmega, expectedOmega * 0.01f);
    EXPECT_NEAR(cart.speed, cart.wheel.angularVelocity * r, 0.01f);
}

TEST(WheelSpinTest, BrakeLocksASlidingWheelAndTheTyreStopsTheCart) {
    Cart cart;
    cart.speed = 10.f;
    cart.wheel.angularVelocity = 20.f;
    cart.wheel.forceLimit = 1000.f; // sliding friction 4 m/s^2 on this cart
    // Stopping 20 rad/s within one step takes 2.5 * 20 / 0.02 = 2500 Nm, plus 500 Nm against the
    // sliding tyre, so 5000 locks the wheel at once.
    cart.wheel.brakeTorque = 5000.f;
    const WheelSpinResult first = cart.step();
    EXPECT_EQ(first.angularVelocity, 0.f);
    EXPECT_TRUE(first.locked);
    EXPECT_FLOAT_EQ(first.force, -1000.f) << "sliding: the full limit against the motion";
    // Starts at 1 to count the step above. Each step removes 1000 * 0.02 / 250 = 0.08 m/s, so
    // about 125 steps, or 2.5 s, are expected; the cap of 500 ends the loop if the cart never
    // stops.
    int steps = 1;
    while (cart.speed > 1e-4f && steps < 500) {
        const WheelSpinResult out = cart.step();
        EXPECT_EQ(out.angularVelocity, 0.f);
        ++steps;
    }
    EXPECT_NEAR(steps * kStep, 10.f / 4.f, 0.05f);
    for (int i = 0; i < 20; ++i) {
        cart.step();
        EXPECT_GE(cart.speed, 0.f) << "held, no creeping back";
    }
    EXPECT_LT(cart.speed, 1e-9f);
}

TEST(WheelSpinTest, WeakBrakeSlowsTheWheelButCannotLockIt) {
    Cart cart;
    cart.speed = 10.f;
    cart.wheel.angularVelocity = 20.f;
    cart.wheel.brakeTorque = 200.f; // 400 N at the ground: 1.6 m/s^2 on the whole cart
    // The tyre can turn the wheel with up to 5000 * 0.5 = 2500 Nm, far more than the 200 Nm brake,
    // so the wheel keeps rolling.
    for (int i = 0; i < 50; ++i) {
        const WheelSpinResult out = cart.step();
        EXPECT_FALSE(out.locked);
        EXPECT_GT(out.angularVelocity, 0.f);
    }
    // Braking torque decelerates wheel and cart together: dv/dt = T r / (I + m r^2).
    const float r = cart.wheel.radius;
    // 10 - 100 / 65, about 8.46 m/s after one second. The loss is a little under 1.6 because the
    // brake also slows the wheel's own inertia.
    const float expected = 10.f - 200.f * r / (cart.wheel.inertia + cart.mass * r * r);
    EXPECT_NEAR(cart.speed, expected, 0.02f);
    EXPECT_NEAR(cart.wheel.angularVelocity * r, cart.speed, 0.02f);
}

TEST(WheelSpinTest, WheelOnAnImmovableBodyCatchesUpWithTheGroundWithoutOvershoot) {
    WheelSpinInput in;
    in.inertia = 2.5f;
    in.radius = 0.5f;
    in.grounded = true;
    in.contactSpeed = 10.f;
    in.inverseMass = 0.f;
    // 100 N * 0.5 / 2.5 gains 20 rad/s^2, or 0.4 per step, so the wheel matches the ground (10 /
    // 0.5 = 20 rad/s) after about 50 steps. The other 150 show that it stays there.
    in.forceLimit = 100.f;
    float previous = 0.f;
    for (int i = 0; i < 200; ++i) {
        in.angularVelocity = stepWheelSpin(in).angularVelocity;
        EXPECT_GE(in.angularVelocity, previous);
        EXPECT_LE(in.angularVelocity, 20.f + 1e-4f);
        previous = in.angularVelocity;
    }
    EXPECT_NEAR(in.angularVelocity, 20.f, 1e-4f);
}

// A tyre rolling freely: the spin is the forward speed over the radius, so both 0.5 values must
// change together. The forward friction curve keeps its defaults, and the locked wheel test relies
// on the asymptote of that curve being 0.5.
WheelTyreInput movingTyre(float forwardSpeed, float sidewaysSpeed) {
    WheelTyreInput in;
    in.spin.inertia = 2.5f;
    in.spin.radius = 0.5f;
    in.spin.angularVelocity = forwardSpeed / 0.5f;
    in.spin.contactSpeed = forwardSpeed;
    in.spin.inverseMass = 1.f / 250.f;
    in.sidewaysSpeed = sidewaysSpeed;
    in.inverseMassSideways = 1.f / 250.f;
    in.normalLoad = 2500.f;
    in.sidewaysFriction = WheelFrictionCurve{0.2f, 1.f, 0.5f, 0.75f, 1.f};
    return in;
}

TEST(WheelTyreTest, SidewaysForceFollowsTheSlipAngleAndOpposesTheSlide) {
    struct Case {
        const char* reason;
        float sidewaysSpeed;
        float expectedForce;
    };
    const float load = 2500.f;
    // At 10 m/s forward, 0.5 sideways is a slip of atan(0.05), on the rise to 0.2: about 624 N. A
    // sideways speed of 8 gives atan(0.8) = 0.67, beyond 0.5, so 2500 * 0.75 = 1875 N.
    const std::vector<Case> cases = {
        {"small slip angle: linear part", 0.5f, -load * std::atan(0.05f) / 0.2f},
        {"sliding left is pushed right", -0.5f, load * std::atan(0.05f) / 0.2f},
        {"past the asymptote", 8.f, -load * 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const WheelTyreResult out = stepWheelTyre(movingTyre(10.f, c.sidewaysSpeed));
        EXPECT_NEAR(out.sidewaysForce, c.expectedForce, 1.f);
        EXPECT_NEAR(out.sidewaysSlip, std::atan(c.sidewaysSpeed / 10.f), 1e-5f);
        EXPECT_NEAR(out.spin.force, 0.f, 1e-3f) << "a freely rolling wheel drives nothing";
    }
}

TEST(WheelTyreTest, LockedSlidingWheelLeavesLessSidewaysGrip) {
    WheelTyreInput in = movingTyre(10.f, 8.f);
    in.spin.angularVelocity = 0.f;
    in.spin.brakeTorque = 1e5f;
    const WheelTyreResult out = stepWheelTyre(in);
    EXPECT_NEAR(out.forwardSlip, -1.f, 1e-5f);
    EXPECT_NEAR(out.spin.force, -2500.f * 0.5f, 1.f) << "forward curve's asymptote";
    // The forward force uses half the load, which leaves 2500 * sqrt(0.75), about 2165 N. The
    // sideways curve asks for 1875 N, the smaller of the two, so that is expected.
    const float left = 2500.f * std::sqrt(1.f - 0.25f);
    EXPECT_NEAR(out.sidewaysForce, -std::min(left, 2500.f * 0.75f), 1.f);
    const float fx = out.spin.force / 2500.f, fy = out.sidewaysForce / 2500.f;
    EXPECT_LE(fx * fx + fy * fy, 1.f + 1e-5f) << "inside the friction ellipse";
}

TEST(WheelTyreTest, NearRestTheTyreHoldsLikeStaticFriction) {
    // Slow creep sideways and forwards with the wheel braked: the whole slide is stopped in
    // one step (with the peak available), not merely slowed.
    WheelTyreInput in = movingTyre(0.05f, -0.03f);
    in.spin.angularVelocity = 0.f;
    in.spin.brakeTorque = 1e4f;
    const WheelTyreResult out = stepWheelTyre(in);
    EXPECT_TRUE(out.spin.locked);
    // Stopping 250 kg in one step takes 625 N forwards and 375 N sideways, about 729 N together
    // and well within the 2500 N peak.
    EXPECT_NEAR(0.05f + out.spin.force * kStep / 250.f, 0.f, 1e-5f);
    EXPECT_NEAR(-0.03f + out.sidewaysForce * kStep / 250.f, 0.f, 1e-5f);
}

TEST(WheelSuspensionTest, RestsAtTheTargetAndPushesOnly) {
    struct Case {
        const char* reason;
        WheelSuspensionInput in;
        float expected;
    };
    const auto at = [](float compression, float speed, float spring, float damper) {
        WheelSuspensionInput in;
        in.compression = compression;
        in.compressionSpeed = speed;
        in.travel = 0.3f;
        in.spring = spring;
        in.damper = damper;
        in.targetPosition = 0.5f;
        in.sprungMass = 250.f;
        in.gravity = 9.81f;
        return in;
    };
    // The target compression is half of the 0.3 travel, 0.15, where the force is 250 * 9.81 =
    // 2452.5. Being 0.1 deeper adds 35000 * 0.1 = 3500. The huge damper is capped at what stops
    // 0.1 m/s in one step, 250 * 0.1 / 0.02 = 1250.
    const std::vector<Case> cases = {
        {"at the target it carries its weight", at(0.15f, 0.f, 35000.f, 4500.f), 2452.5f},
        {"whatever the spring rate", at(0.15f, 0.f, 1e6f, 4500.f), 2452.5f},
        {"deeper pushes harder", at(0.25f, 0.f, 35000.f, 0.f), 2452.5f + 3500.f},
        {"the damper resists compression", at(0.15f, 0.1f, 35000.f, 4500.f), 2452.5f + 450.f},
        {"never pulls when fully extended", at(0.f, -2.f, 35000.f, 4500.f), 0.f},
        {"a huge damper cannot reverse the motion in one step", at(0.15f, 0.1f, 35000.f, 1e7f),
         2452.5f + 250.f * 0.1f / 0.02f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_NEAR(wheelSuspensionForce(c.in), c.expected, 0.5f);
    }
}

} // namespace
} // namespace eng
