#include "GameScenesFixture.h"

#include "platform/core/Node.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/math/Scalar.h"
#include "platform/ui/PointerDelivery.h"
#include "scenes/machineyard/MachineYard.h"

#include <gtest/gtest.h>

#include <cmath>

namespace scenes::test {
namespace {

// How far the object's local heading is from `degrees`. The pivot turns about the world
// vertical while the machine rocks a little on its wheels, so the local heading strays by a
// few thousandths of a degree.
float offHeading(const eng::GameObject& object, float degrees) {
    return std::abs(eng::deltaAngle(degrees, object.node().localEulerAngles().y));
}

// The follow camera's pivot rides on the machine and turns by quarter turns: a left swipe on
// the screen-wide panel and the Q key, each 90 frames of 1 degree.
TEST(MachineYardTest, SwipesOnThePanelAndQTurnTheFollowCameraByQuarterTurns) {
    for (const char* scene : {"Backhoe", "WheelLoader"}) {
        SCOPED_TRACE(scene);
        GameScenes game;
        game.start(scene);
        eng::GameObject* panel = game.shown(yard_names::kSwipePanel);
        eng::GameObject* pivot = game.shown("CameraPivot");
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(pivot, nullptr);
        eng::PointerEvent swipe;
        swipe.delta = eng::Vec2(-40.f, 3.f);
        eng::deliverPointer(*panel, eng::PointerPhase::BeginDrag, swipe);
        game.run(95);
        EXPECT_LT(offHeading(*pivot, 90.f), 0.05f);
        game.keys().tap(eng::KeyCode::Q);
        game.run(95);
        EXPECT_LT(offHeading(*pivot, 180.f), 0.05f);
    }
}

// A hold button on the canvas drives its motion while held: the boom rises only then.
TEST(MachineYardTest, TheCanvasHoldButtonsDriveTheMachine) {
    GameScenes game;
    game.start("Backhoe");
    eng::GameObject* button = game.shown("BoomButtonA");
    eng::GameObject* boom = game.shown("Boom");
    ASSERT_NE(button, nullptr);
    const float before = boom->node().localEulerAngles().x;
    eng::deliverPointer(*button, eng::PointerPhase::Down, eng::PointerEvent{});
    game.run(30);
    eng::deliverPointer(*button, eng::PointerPhase::Up, eng::PointerEvent{});
    const float raised = boom->node().localEulerAngles().x;
    EXPECT_NEAR(eng::deltaAngle(before, raised), 12.f * 30.f / 60.f, 0.3f); // 12 degrees/s
    game.run(30);
    EXPECT_FLOAT_EQ(boom->node().localEulerAngles().x, raised);
}

} // namespace
} // namespace scenes::test
