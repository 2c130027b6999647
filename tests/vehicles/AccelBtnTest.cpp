/*
 * Presses and releases the on-screen gas and brake pedals through delivered pointer events, then
 * checks the car's published inputs, its wheel torques and the log. A pedal logs as soon as the
 * event arrives, but its call to the car shows after the next frame, so the tests run a frame
 * between a press and the checks on the car. The pedals reach the car through the shared
 * NewCarController instance, where the last Move call stands. Other cases set the pedal against a
 * second pedal, against an axis control, and against having no car.
 */
#include "TouchCarRig.h"

#include "vehicles/AccelBtn.h"
#include "vehicles/Brake_btn.h"
#include "vehicles/NewCarUserControl.h"

#include "platform/ui/PointerDelivery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::PointerPhase;
using game::AccelBtn;
using game::Brake_btn;
using game::NewCarController;
using Lines = std::vector<std::string>;

struct PedalTest : eng::test::SceneFixture, ::testing::Test {
    void pointer(eng::Component& button, PointerPhase phase) {
        eng::deliverPointer(button.object(), phase, {});
    }

    // The scene base is constructed before this member and destroyed after it, so the rig has a
    // live scene for its whole life.
    game::test::TouchCarRig rig{*this};
};

TEST_F(PedalTest, GasPedalDrivesFullThrottleWhileHeldAndLogsItsPresses) {
    auto& gas = addObjectWith<AccelBtn>("gas");
    frame();
    ASSERT_EQ(NewCarController::Instance.get(), &rig.car);
    log.clear();

    pointer(gas, PointerPhase::Down);
    EXPECT_EQ(log.lines(), (Lines{"0", "GasDown"})) << "the throttle before this press, then";
    frame();
    EXPECT_EQ(rig.car.AccelInput, 1.f);
    // The torque is shared by four driven wheels, so each gets a quarter at full throttle.
    EXPECT_FLOAT_EQ(rig.wheels[0]->motorTorque, rig.car.fullTorqueOverAllWheels / 4.f);

    pointer(gas, PointerPhase::Up);
    EXPECT_EQ(log.lines(), (Lines{"0", "GasDown", "GasUp"}));
    // A pedal that still called Move would put AccelInput back to 1 within a frame. Finding 0.25
    // after three frames shows that the release ended the calls.
    rig.car.Move(0.f, 0.25f, 0.f, 0.f);
    frames(3);
    EXPECT_EQ(rig.car.AccelInput, 0.25f) << "released: no more calls";

    log.clear();
    pointer(gas, PointerPhase::Down);
    EXPECT_EQ(log.lines(), (Lines{"0.25", "GasDown"}));
}

TEST_F(PedalTest, BothPedalsHeldTheLaterCallOfTheFrameStands) {
    struct Case {
        bool gasFirst;
        float accelInput, brakeInput;
        const char* reason;
    };
    // The order in which the pedals are added and pressed is all that differs between the cases,
    // and the later one wins.
    for (const Case& c : {Case{true, 0.f, 1.f, "the brake runs after the gas: braking stands"},
                          Case{false, 1.f, 0.f, "the gas runs after the brake: throttle stands"}}) {
        SCOPED_TRACE(c.reason);
        eng::Component* first = nullptr;
        eng::Component* second = nullptr;
        if (c.gasFirst) {
            first = &addObjectWith<AccelBtn>("gas");
            second = &addObjectWith<Brake_btn>("brake");
        } else {
            first = &addObjectWith<Brake_btn>("brake");
            second = &addObjectWith<AccelBtn>("gas");
        }
        frame();
        pointer(*first, PointerPhase::Down);
        pointer(*second, PointerPhase::Down);
        frame();
        EXPECT_EQ(rig.car.AccelInput, c.accelInput);
        EXPECT_EQ(rig.car.BrakeInput, c.brakeInput);
        // The rig outlives the loop, and both pedals are still held. They must go before the next
        // pair is added, or their calls would mix with the new ones.
        engine.destroy(&first->object());
        engine.destroy(&second->object());
        frame();
    }
}

// The axis control calls Move in every physics step, after the pedal's call of the previous
// frame: its zero inputs decide each world step, so the pedal drives only a car without one.
TEST(PedalAndAxisControlTest, TheAxisControlsCallBeforeEachStepOverridesThePedal) {
    for (const bool withAxisControl : {false, true}) {
        SCOPED_TRACE(withAxisControl ? "with NewCarUserControl" : "pedal alone");
        // A fresh scene for each pass keeps speed and inputs from carrying over.
        eng::test::SceneFixture scene;
        game::test::TouchCarRig rig(scene);
        if (withAxisControl) {
            scene.add<game::NewCarUserControl>(rig.body);
        }
        auto& gas = scene.addObjectWith<AccelBtn>("gas");
        scene.frame();
        eng::deliverPointer(gas.object(), PointerPhase::Down, {});
        scene.runFor(2.f);
        EXPECT_EQ(rig.car.AccelInput, 1.f) << "the pedal's call is the last of each frame";
        // One line covers both passes: the pedal alone must exceed 2 m/s, and with the axis
        // control the car must stay at or below it.
        EXPECT_EQ(rig.forwardSpeed() > 2.f, !withAxisControl);
    }
}

TEST(PedalWithoutCarTest, PedalsWithoutAControllerOnlyLog) {
    eng::test::SceneFixture scene;
    auto& gas = scene.addObjectWith<AccelBtn>("gas");
    auto& pedal = scene.addObjectWith<Brake_btn>("brake");
    scene.frame();
    ASSERT_EQ(NewCarController::Instance.get(), nullptr);
    eng::deliverPointer(gas.object(), PointerPhase::Down, {});
    eng::deliverPointer(pedal.object(), PointerPhase::Down, {});
    scene.frames(2);
    // With a car present, a gas press first logs the current throttle; without one, just the name
    // line appears.
    EXPECT_EQ(scene.log.lines(), (Lines{"GasDown", "brake"}));
    EXPECT_TRUE(gas.held());
    EXPECT_TRUE(pedal.held());
}

} // namespace
