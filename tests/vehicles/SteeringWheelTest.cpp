/*
 * Tests the on-screen steering wheel by sending pointer events to its image and reading back the
 * angle, the held flag and the image's rotation. The fixture builds one image and one
 * SteeringWheel and runs a frame, in which the wheel finds its centre and registers its listeners;
 * pointer events reach it only after that. Down sets the reference angle, Drag adds the change
 * since the last event, and Up lets the wheel turn back to 0 as frames pass.
 */
#include "vehicles/SteeringWheel.h"

#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerDelivery.h"
#include "platform/ui/RectNode.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using eng::PointerPhase;
using eng::Vec2;
using eng::Vec3;

// The wheel's centre on screen: a 200 px image whose pivot is its bottom left corner at
// (540, 100), so the centre is not the node's position.
const Vec2 kCentre{640.f, 200.f};

// A screen point `radius` px from the centre, `clockwise` degrees clockwise from straight up.
Vec2 around(float clockwise, float radius = 100.f) {
    // Sine gives x and cosine gives y because the angle starts at straight up, not at the x axis:
    // 90 degrees at 100 px is (740, 200), to the right of the centre.
    const float rad = clockwise * 3.14159265f / 180.f;
    return kCentre + Vec2(std::sin(rad), std::cos(rad)) * radius;
}

struct SteeringWheelTest : eng::test::SceneFixture, ::testing::Test {
    SteeringWheelTest() {
        rect.size = Vec2(200.f);
        rect.pivot = Vec2(0.f);
        rect.node().setPosition(Vec3(540.f, 100.f, 0.f));
        // Must be set before the first frame, in which the wheel uses the image to find its
        // rectangle and attach the listeners.
        wheel.UI_Element = &picture;
        frame(); // first run
    }

    void pointer(PointerPhase phase, Vec2 at) {
        eng::PointerEvent event;
        event.position = at;
        eng::deliverPointer(image, phase, event);
    }

    // Members are initialised in this order, so the image exists before components are added to
    // it.
    eng::GameObject& image = object("wheelImage");
    eng::RectNode& rect = add<eng::RectNode>(image);
    eng::Image& picture = add<eng::Image>(image);
    game::SteeringWheel& wheel = addObjectWith<game::SteeringWheel>("car");
};

TEST_F(SteeringWheelTest, FirstRunFindsTheRectangleCentreAndListensOnTheImage) {
    EXPECT_EQ(wheel.rectT.get(), &rect);
    EXPECT_NEAR(wheel.centerPoint.x, kCentre.x, 1e-3f);
    EXPECT_NEAR(wheel.centerPoint.y, kCentre.y, 1e-3f);
    auto* trigger = image.getComponent<eng::EventTrigger>();
    ASSERT_NE(trigger, nullptr) << "an event trigger is added to an image without one";
    EXPECT_EQ(trigger->listenerCount(PointerPhase::Down), 1);
    EXPECT_EQ(trigger->listenerCount(PointerPhase::Drag), 1);
    EXPECT_EQ(trigger->listenerCount(PointerPhase::Up), 1);

    // An image that has a trigger keeps it and gets the listeners added to it.
    eng::GameObject& other = object("otherImage");
    add<eng::RectNode>(other);
    auto& own = add<eng::EventTrigger>(other);
    // This listener makes the expected Down count 2: one from here and one from the second wheel.
    own.addListener(PointerPhase::Down, [](const eng::PointerEvent&) {});
    auto& second = addObjectWith<game::SteeringWheel>("otherCar");
    second.UI_Element = &add<eng::Image>(other);
    frame();
    std::vector<eng::EventTrigger*> triggers;
    other.getComponents(triggers);
    EXPECT_EQ(triggers.size(), 1u);
    EXPECT_EQ(own.listenerCount(PointerPhase::Down), 2);
}

TEST_F(SteeringWheelTest, DraggingTurnsByTheChangeOfPointerAngle) {
    struct Step {
        PointerPhase phase;
        Vec2 at;
    };
    struct Case {
        const char* reason;
        std::vector<Step> steps;
        float angle;
    };
    // Changes add up from one event to the next: in the clockwise limit case 90, 80 and 20 give
    // 190, and the last 80 would make 270 but is cut to 200. In the first dead-zone case the 10 px
    // drag moves the reference to 90 degrees, so the next drag at 90 adds nothing.
    const std::vector<Case> cases = {
        {"a quarter turn on the right side turns clockwise",
         {{PointerPhase::Down, around(0.f)}, {PointerPhase::Drag, around(90.f)}},
         90.f},
        {"a quarter turn on the left side turns anticlockwise",
         {{PointerPhase::Down, around(0.f)}, {PointerPhase::Drag, around(270.f)}},
         -90.f},
        {"a drag within 20 px does not turn but moves the reference angle",
         {{PointerPhase::Down, around(0.f)},
          {PointerPhase::Drag, around(90.f, 10.f)},
          {PointerPhase::Drag, around(90.f)}},
         0.f},
        {"exactly 20 px is still the dead zone",
         {{PointerPhase::Down, around(0.f)}, {PointerPhase::Drag, around(90.f, 20.f)}},
         0.f},
        {"21 px turns",
         {{PointerPhase::Down, around(0.f)}, {PointerPhase::Drag, around(90.f, 21.f)}},
         90.f},
        {"going on past the bottom clockwise stops at the limit",
         {{PointerPhase::Down, around(0.f)},
          {PointerPhase::Drag, around(90.f)},
          {PointerPhase::Drag, around(170.f)},
          {PointerPhase::Drag, around(190.f)},
          {PointerPhase::Drag, around(270.f)}},
         200.f},
        {"going on past the bottom anticlockwise stops at the other limit",
         {{PointerPhase::Down, around(0.f)},
          {PointerPhase::Drag, around(270.f)},
          {PointerPhase::Drag, around(190.f)},
          {PointerPhase::Drag, around(170.f)},
          {PointerPhase::Drag, around(90.f)}},
         -200.f},
        {"releasing drags once more at the release point",
         {{PointerPhase::Down, around(0.f)}, {PointerPhase::Up, around(60.f)}},
         60.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // One wheel serves the whole table, so the angle left by the row before is cleared.
        wheel.wheelAngle = 0.f;
        for (const Step& step : c.steps) {
            pointer(step.phase, step.at);
        }
        EXPECT_NEAR(wheel.GetAngle(), c.angle, 1e-2f);
        EXPECT_NEAR(wheel.GetClampedValue(), c.angle / 200.f, 1e-4f);
        EXPECT_EQ(wheel.wheelBeingHeld, c.steps.back().phase != PointerPhase::Up);
        // Lets go of the wheel so the next row starts unheld; it comes after the checks because Up
        // changes the held flag.
        pointer(PointerPhase::Up, c.steps.back().at);
    }
}

TEST_F(SteeringWheelTest, ReleasedWheelReturnsAtItsSpeedAndTheImageShowsTheAngle) {
    pointer(PointerPhase::Down, around(0.f));
    pointer(PointerPhase::Drag, around(90.f));
    pointer(PointerPhase::Drag, around(150.f));
    frames(10, 0.025f);
    EXPECT_NEAR(wheel.wheelAngle, 150.f, 1e-3f) << "a held wheel stays where it is";
    EXPECT_NEAR(rect.rotationZ(), 210.f, 1e-2f) << "turned clockwise on screen: -150 degrees";

    pointer(PointerPhase::Up, around(150.f));
    // 29 steps of 5 degrees take off 145 of the 150.
    frames(29, 0.025f); // 0.725 s at 200 degrees per second
    EXPECT_NEAR(wheel.wheelAngle, 5.f, 1e-3f);
    frame(0.025f); // 0.75 s
    EXPECT_EQ(wheel.wheelAngle, 0.f);
    EXPECT_NEAR(std::fmod(rect.rotationZ(), 360.f), 0.f, 1e-3f);

    // A step longer than the remaining angle lands on 0, not beyond.
    wheel.wheelAngle = -3.f;
    // At 200 degrees per second this step could cover 10 degrees, and only 3 remain.
    frame(0.05f);
    EXPECT_EQ(wheel.wheelAngle, 0.f);
}

} // namespace
