/*
 * Checks how player input reaches the touch-driven car through NewCarUserControl: the vertical
 * axis becomes throttle or foot brake, while the horizontal axis leaves the wheels straight. The
 * fixture adds the component to the rig's settled car body; the tests then feed keys, an on-screen
 * axis or a gamepad, run frames and read the car's inputs back.
 */
#include "TouchCarRig.h"

#include "vehicles/NewCarUserControl.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using eng::KeyCode;
using game::NewCarUserControl;

struct NewCarUserControlTest : eng::test::SceneFixture, ::testing::Test {
    NewCarUserControlTest() {
        add<NewCarUserControl>(rig.body);
        frame();
    }
    // Built before the constructor body runs, so rig.body exists when the component is added.
    game::test::TouchCarRig rig{*this};
};

TEST_F(NewCarUserControlTest, VerticalAxisIsThrottleAndFootBrakeHorizontalDoesNotSteer) {
    struct Case {
        KeyCode key;
        bool accelerates;
        bool brakes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {KeyCode::W, true, false, "up drives"},
        {KeyCode::S, false, true, "down is the foot brake"},
        {KeyCode::D, false, false, "right only reaches the ignored steering argument"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        press(c.key);
        frames(10); // the key axis rises at 3 per second
        EXPECT_EQ(rig.car.AccelInput > 0.5f, c.accelerates);
        EXPECT_EQ(rig.car.BrakeInput > 0.5f, c.brakes);
        EXPECT_EQ(rig.car.CurrentSteerAngle(), 0.f);
        release(c.key);
        frames(30); // and falls back to 0
    }
}

TEST_F(NewCarUserControlTest, OnScreenAndGamepadAxesDriveToo) {
    engine.input().setVirtualAxis("Vertical", -1.f);
    frame();
    EXPECT_EQ(rig.car.BrakeInput, 1.f) << "an on-screen axis";
    // The on-screen axis would otherwise stay at -1 while the gamepad is checked.
    engine.input().clearVirtualAxis("Vertical");
    keys.setGamepad(0.f, 0.75f);
    frame();
    EXPECT_FLOAT_EQ(rig.car.AccelInput, 0.75f) << "the gamepad stick";
    EXPECT_EQ(rig.car.BrakeInput, 0.f);
}

} // namespace
