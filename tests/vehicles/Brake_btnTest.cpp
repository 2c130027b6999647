/*
 * Presses the brake pedal by pointer events and checks its log line, the car's brake input and the
 * reverse torque a standing car gets. The event logs at once, and the car is checked after a
 * frame.
 */
#include "TouchCarRig.h"

#include "vehicles/Brake_btn.h"

#include "platform/ui/PointerDelivery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::PointerPhase;
using game::Brake_btn;
using Lines = std::vector<std::string>;

struct BrakePedalTest : eng::test::SceneFixture, ::testing::Test {
    void pointer(eng::Component& button, PointerPhase phase) {
        eng::deliverPointer(button.object(), phase, {});
    }

    game::test::TouchCarRig rig{*this};
};

TEST_F(BrakePedalTest, BrakePedalBrakesOrBacksWhileHeldAndLogsItsPress) {
    auto& pedal = addObjectWith<Brake_btn>("brake");
    frame();
    log.clear();
    pointer(pedal, PointerPhase::Down);
    EXPECT_EQ(log.lines(), Lines{"brake"});
    frame();
    EXPECT_EQ(rig.car.BrakeInput, 1.f);
    EXPECT_EQ(rig.wheels[0]->motorTorque, -rig.car.reverseTorque) << "a standing car backs";

    pointer(pedal, PointerPhase::Up);
    EXPECT_EQ(log.lines(), Lines{"brake"}) << "no line on release";
    // This clears the brake input by hand; a pedal still calling would set it back to 1.
    rig.car.Move(0.f, 0.f, 0.f, 0.f);
    frames(3);
    EXPECT_EQ(rig.car.BrakeInput, 0.f);
}

} // namespace
