/*
 * Checks how a speed becomes a needle angle and which gauge receives it. ShowSpeed is called on
 * the class, not on a gauge: it turns the one held in the shared thisSpeed, which a gauge fills
 * when it starts, so a frame must run between adding a gauge and showing a speed.
 */
#include "support/SceneFixture.h"

#include "platform/math/Scalar.h"
#include "vehicles/UISpeedTractor.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

// Needle angle of a gauge node, in degrees, compared modulo whole turns.
void expectNeedle(const eng::Node& needle, float degrees) {
    // Compares the shortest way round, so -83.3 and 276.7 count as equal.
    EXPECT_NEAR(eng::deltaAngle(needle.eulerAngles().z, degrees), 0.f, 1e-3f);
    EXPECT_NEAR(eng::deltaAngle(needle.eulerAngles().x, 0.f), 0.f, 1e-3f);
    EXPECT_NEAR(eng::deltaAngle(needle.eulerAngles().y, 0.f), 0.f, 1e-3f);
}

class SpeedGaugeScene : public eng::test::SceneFixture, public ::testing::Test {};

TEST_F(SpeedGaugeScene, MapsSpeedOntoTheNeedleSweepAndClamps) {
    auto& gauge = addObjectWith<UISpeedTractor>("needle");
    frame();
    struct Case {
        float speed, min, max, degrees;
        const char* why;
    };
    const std::vector<Case> cases = {
        {0.f, 0.f, 29.f, 117.7f, "at rest: bottom of the scale"},
        {14.5f, 0.f, 29.f, 17.2f, "half way"},
        {29.f, 0.f, 29.f, -83.3f, "top of the scale"},
        {40.f, 0.f, 29.f, -83.3f, "faster than the scale is clamped"},
        {-3.f, 0.f, 29.f, 117.7f, "a negative speed is clamped"},
        {5.f, 5.f, 5.f, 117.7f, "an empty range gives the bottom, not a division by zero"},
        {15.f, 10.f, 20.f, 17.2f, "the range need not start at 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The sweep is 201 degrees, from 117.7 down to -83.3: speed 14.5 of 29 is half, so 117.7 -
        // 100.5 = 17.2.
        UISpeedTractor::ShowSpeed(c.speed, c.min, c.max);
        expectNeedle(gauge.node(), c.degrees);
    }
}

TEST_F(SpeedGaugeScene, TheGaugeThatStartedLastIsMoved) {
    UISpeedTractor::ShowSpeed(10.f, 0.f, 29.f); // no gauge has started: nothing to move
    auto& first = addObjectWith<UISpeedTractor>("first");
    frame();
    // Added only after a frame has started the first gauge, so this one starts last.
    auto& second = addObjectWith<UISpeedTractor>("second");
    frame();
    EXPECT_EQ(UISpeedTractor::thisSpeed.get(), &second);
    UISpeedTractor::ShowSpeed(29.f, 0.f, 29.f);
    expectNeedle(second.node(), -83.3f);
    expectNeedle(first.node(), 0.f);

    engine.destroy(&second.object());
    // The destroyed gauge is gone after this frame, and the first gauge does not take over the
    // empty slot.
    frame();
    EXPECT_EQ(UISpeedTractor::thisSpeed.get(), nullptr);
    UISpeedTractor::ShowSpeed(29.f, 0.f, 29.f); // a destroyed gauge is not moved
    expectNeedle(first.node(), 0.f);
}

} // namespace
} // namespace game
