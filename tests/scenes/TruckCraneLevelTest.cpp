/*
 * Checks the truck-crane level as a whole: that it runs without unexpected log lines, that its
 * vehicles come to rest, what is on and off at the start, what the crane's engine button switches,
 * and that zones follow the layout. Each test builds a fresh level, advances it by a counted
 * number of 1/60 s frames and reads components by object name. Effects are read only after frames
 * have run, and some buttons can be clicked only once an earlier step has made them active.
 */
#include "TruckCraneFixture.h"

#include "cameras/CameraOrbitCar.h"
#include "crane/InfoPanelCrane.h"
#include "game/kargosistem.h"
#include "game/kargosistem1.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/truckcrane/TruckCraneDimensions.h"
#include "vehicles/CarControllerCrane.h"
#include "vehicles/CarControllerTruck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenes::test {
namespace {

using eng::Vec3;

TEST(TruckCraneLevelTest, Runs300FramesThroughBothEnginesWithoutAnErrorLine) {
    // Missing references, sounds without clips, bad physics settings and bad line indices all
    // log a line; the engine switch reaches most references once an engine runs.
    using K = eng::KeyCode;
    TruckCraneFixture level;
    level.run(30);
    level.click("StartTruckButton");
    level.run(40);
    for (K key : {K::H, K::L, K::T, K::PageUp}) {
        level.tap(key);
        level.run(10);
    }
    level.press(K::UpArrow);
    level.run(40);
    level.release(K::UpArrow);
    level.tap(K::T);
    level.run(10);
    level.click("Trailer2Button"); // shown while the truck runs
    level.run(10);
    level.click("StartTruckButton");
    level.run(1); // the crane's engine button shows once the truck's engine is off
    level.click("StartCraneButton");
    level.run(40);
    for (K key : {K::M, K::C, K::C, K::K, K::H}) {
        level.tap(key);
        level.run(10);
    }
    // Tops the run up to the expected count: 30 + 40 + 4 x 10 + 40 + 10 + 10 + 1 + 40 + 5 x 10 +
    // 39 = 300. A step added above has to be paid for with fewer frames here.
    level.run(39);
    EXPECT_EQ(level.engine.time().frameCount(), 300);
    // The log is captured from the fixture's base class onwards, so lines written while the level
    // was being built count as well.
    for (const std::string& line : level.log.lines()) {
        if (line != "acti") { // showing trailer 2 says so
            ADD_FAILURE() << "logged: " << line;
        }
    }
}

TEST(TruckCraneLevelTest, VehiclesSettleOnTheirWheels) {
    // The trailer's expected height is a sum: the truck's rest height, plus the height of the
    // coupling on the truck, plus the distance from the trailer's pin up to its node. A change to
    // the truck's suspension height therefore moves two of the three rows.
    struct Case {
        const char* body;
        float restHeight; // m, node height with the suspension at its target
        float tolerance;
        const char* reason;
    };
    // The trailer's front is pinned at the king pin; its rear rises a little as its wheels
    // carry more than their share.
    const std::vector<Case> cases{
        {"Truck", dims::kTruckRestHeight, 0.01f, "centre of mass over the wheels: level"},
        {"CraneTruck", dims::kCraneRestHeight, 0.01f, "centre of mass over the wheels: level"},
        {"Trailer", dims::kTruckRestHeight + dims::kTruckCoupling.y + dims::kTrailerPinBelowNode,
         0.01f, "held at its king pin"},
    };
    TruckCraneFixture level;
    level.run(240);
    std::vector<Vec3> before;
    for (const Case& c : cases) {
        before.push_back(level.named(c.body).node().position());
    }
    // Positions are compared across one more second, after four seconds of settling. This is
    // stricter than the speed limit below: a steady creep of 0.009 m/s would pass that limit but
    // cover 0.009 m here, over four times the 0.002 m allowed.
    level.run(60);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.body) + ": " + c.reason);
        eng::GameObject& vehicle = level.named(c.body);
        const Vec3 now = vehicle.node().position();
        EXPECT_NEAR(now.y, c.restHeight, c.tolerance);
        EXPECT_LT(glm::distance(now, before[i]), 0.002f) << "still moving";
        EXPECT_LT(vehicle.getComponent<eng::RigidBody>()->speed(), 0.01f);
        std::vector<eng::WheelCollider*> wheels;
        // Only the vehicle's direct children are searched, each adding its wheels to one list. The
        // minimum of four below keeps the grounded check from passing on an empty list.
        for (const eng::Node* child : vehicle.node().children()) {
            child->object().getComponents(wheels);
        }
        EXPECT_GE(wheels.size(), 4u);
        for (const eng::WheelCollider* wheel : wheels) {
            EXPECT_TRUE(wheel->isGrounded()) << wheel->object().name();
        }
    }
}

TEST(TruckCraneLevelTest, StartsWithBothEnginesOffAndTheCranePanelHidden) {
    TruckCraneFixture level;
    level.run(2);
    EXPECT_FALSE(level.component<game::CarControllerTruck>("Truck").enabled());
    EXPECT_FALSE(level.component<game::CarControllerCrane>("CraneTruck").enabled());
    EXPECT_TRUE(level.component<eng::Camera>("MainCamera").enabled());
    EXPECT_FALSE(level.component<eng::Camera>("CabinCamera").enabled());
    // A null result means no active object has this name, which a misspelt name gives too, so the
    // names in these checks have to follow a rename in the level.
    EXPECT_EQ(level.engine.find("Trailer2"), nullptr) << "trailer 2 is hidden";
    EXPECT_FALSE(level.component<eng::BoxCollider>("FrontBumper").enabled());
    const auto& panel = level.component<game::InfoPanelCrane>("CranePanel");
    for (const eng::Text* widget :
         {panel.textRotation.get(), panel.textPosition1.get(), panel.textPosition2.get()}) {
        // Ends the test here, as the next lines dereference the widget.
        ASSERT_NE(widget, nullptr);
        SCOPED_TRACE(widget->object().name());
        EXPECT_EQ(widget->text, "0") << "the hook key stows only while all three read 0";
        EXPECT_FALSE(widget->enabled());
    }
    EXPECT_TRUE(panel.OnOffHoohIndicator_Bool);
    EXPECT_EQ(level.engine.find("CraneReadout"), nullptr) << "readouts show in crane mode only";
    EXPECT_EQ(level.engine.find("CranePad"), nullptr) << "the pad shows in crane mode only";
}

TEST(TruckCraneLevelTest, CraneEngineButtonShowsThePanelAndStartsTheEngineLoop) {
    TruckCraneFixture level;
    level.run(2);
    level.click("StartCraneButton");
    level.run(1);
    const auto& panel = level.component<game::InfoPanelCrane>("CranePanel");
    EXPECT_TRUE(panel.panelCraneIm->enabled());
    EXPECT_TRUE(panel.textStartCrane->enabled());
    EXPECT_TRUE(level.component<game::CarControllerCrane>("CraneTruck").enabled());
    const auto& loop = level.component<eng::AudioSource>("CraneEngineSound");
    EXPECT_FALSE(loop.isPlaying());
    // Makes 41 frames since the click, about 0.68 s and so past the 0.5 s delay; the check before
    // it came after one frame, about 0.017 s.
    level.run(40);
    EXPECT_TRUE(loop.isPlaying()) << "the engine loop follows the start sound after 0.5 s";
    EXPECT_FALSE(level.component<game::CameraOrbitCar>("MainCamera").cameraCraneTruck)
        << "the orbit camera follows the crane vehicle";
}

TEST(TruckCraneLevelTest, ZonePlacementsComeFromTheLayout) {
    using Kind = TruckCraneLayout::ZonePlacement::Kind;
    TruckCraneLayout layout = defaultTruckCraneLayout();
    // Replaces the default list whole. Sizes and targets differ from zone to zone, so a value
    // taken from the wrong entry fails a check below.
    layout.zones = {
        {"NorthZone", Kind::Kargo, Vec3(0.f, 0.f, 14.f), Vec3(4.f, 2.f, 4.f), 2},
        {"EastZone", Kind::Cargo, Vec3(12.f, 0.f, 2.f), Vec3(6.f, 3.f, 5.f), 1},
        {"WestZone", Kind::Kargo, Vec3(-12.f, 0.f, 2.f), Vec3(3.f, 2.f, 3.f), 4},
    };
    TruckCraneFixture level(layout);
    level.run(2);
    for (const auto& zone : layout.zones) {
        SCOPED_TRACE(zone.name);
        eng::GameObject& object = level.named(zone.name);
        EXPECT_EQ(object.node().position(), zone.center);
        // The zone's trigger is its first box collider, standing on the ground.
        const auto* trigger = object.getComponent<eng::BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger);
        EXPECT_EQ(trigger->size, zone.size);
        // The box's bottom face has to lie just above y = 0, not on it: NorthZone is 2 high, so
        // its trigger's centre must be higher than 1.
        EXPECT_GT(trigger->center.y - zone.size.y / 2.f, 0.f);
        // The kind decides which of two similarly named components the zone carries; both keep the
        // target in a field of the same name.
        if (zone.kind == Kind::Kargo) {
            ASSERT_NE(object.getComponent<game::kargosistem>(), nullptr);
            EXPECT_EQ(object.getComponent<game::kargosistem>()->kargosayisi, zone.target);
        } else {
            ASSERT_NE(object.getComponent<game::kargosistem1>(), nullptr);
            EXPECT_EQ(object.getComponent<game::kargosistem1>()->kargosayisi, zone.target);
        }
    }
    // This name is not in the list above, so finding it would mean a zone was placed without the
    // layout asking for it.
    EXPECT_EQ(level.engine.find("DeliveryZone"), nullptr);
}

} // namespace
} // namespace scenes::test
