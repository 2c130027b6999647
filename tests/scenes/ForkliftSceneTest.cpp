#include "GameScenesFixture.h"

#include "game/TimerScript.h"
#include "game/arrowDirection.h"
#include "platform/math/Rotation.h"
#include "platform/ui/PointerDelivery.h"
#include "platform/ui/Slider.h"
#include "scenes/forklift/ForkliftParts.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace scenes::test {
namespace {

namespace names = forklift;

struct ForkliftSceneTest : ::testing::Test {
    explicit ForkliftSceneTest(const char* mode = "FreeMode") {
        game.engine().settings().setString("GameMode", mode);
        game.start("Forklift");
        game.runSeconds(1.f); // settled on the suspension
    }
    eng::GameObject& truck() { return *game.shown(names::kTruck); }
    eng::Vec3 truckAt() { return truck().node().position(); }
    float platformHeight() { return game.shown(names::kForkPlatform)->node().position().y; }
    eng::Slider& lever() { return *game.shown(names::kForkLever)->getComponent<eng::Slider>(); }
    void pointer(const char* widget, eng::PointerPhase phase) {
        eng::deliverPointer(*game.shown(widget), phase, eng::PointerEvent{});
    }

    GameScenes game;
};

TEST_F(ForkliftSceneTest, TruckAtRestStaysPut) {
    const eng::Vec3 start = truckAt();
    game.runSeconds(3.f);
    EXPECT_LT(glm::length(truckAt() - start), 0.01f);
}

// Page Up / Page Down hold the lever at a stop; letting go of a key or of the pointer puts
// it back to 0 (stop), where the fork stands still.
TEST_F(ForkliftSceneTest, LeverFollowsTheKeysAndSpringsBack) {
    const float lowest = platformHeight();
    game.keys().press(eng::KeyCode::PageUp);
    game.runSeconds(0.5f);
    EXPECT_EQ(lever().value(), 1.f);
    const float raised = platformHeight();
    EXPECT_GT(raised, lowest + 0.12f) << "0.35 m/s for half a second";

    game.keys().release(eng::KeyCode::PageUp);
    game.run(2);
    EXPECT_EQ(lever().value(), 0.f);
    const float stopped = platformHeight();
    game.runSeconds(0.5f);
    EXPECT_NEAR(platformHeight(), stopped, 0.005f);

    game.keys().press(eng::KeyCode::PageDown);
    game.runSeconds(1.f);
    EXPECT_EQ(lever().value(), -1.f);
    EXPECT_NEAR(platformHeight(), lowest, 0.01f) << "down to its lowest";
    game.keys().release(eng::KeyCode::PageDown);
    game.run(2);

    lever().setValue(0.6f); // dragged part way
    pointer(names::kForkLever, eng::PointerPhase::Up);
    EXPECT_EQ(lever().value(), 0.f);
}

// The gas pedal drives; released, the truck comes to rest instead of keeping the pedal's
// torque. From rest the brake pedal backs the truck up.
TEST_F(ForkliftSceneTest, PedalsDriveAndAReleasedTruckStops) {
    const eng::Vec3 start = truckAt();
    const eng::Vec3 ahead = truck().node().forward();
    pointer(names::kGasPedal, eng::PointerPhase::Down);
    game.runSeconds(2.f);
    pointer(names::kGasPedal, eng::PointerPhase::Up);
    const float driven = glm::dot(truckAt() - start, ahead);
    EXPECT_GT(driven, 1.f);
    game.runSeconds(3.f);
    const eng::Vec3 rest = truckAt();
    game.runSeconds(0.5f);
    EXPECT_LT(glm::length(truckAt() - rest), 0.01f) << "at rest 3 s after letting go";

    pointer(names::kBrakePedal, eng::PointerPhase::Down);
    game.runSeconds(1.5f);
    pointer(names::kBrakePedal, eng::PointerPhase::Up);
    EXPECT_LT(glm::dot(truckAt() - rest, ahead), -0.3f) << "backed up";
}

TEST_F(ForkliftSceneTest, ArrowKeysDriveAndSteer) {
    const eng::Vec3 start = truckAt();
    const eng::Vec3 ahead = truck().node().forward();
    game.keys().press(eng::KeyCode::UpArrow);
    game.keys().press(eng::KeyCode::RightArrow);
    game.runSeconds(2.f);
    const eng::Vec3 moved = truckAt() - start;
    EXPECT_GT(glm::dot(moved, ahead), 0.5f);
    EXPECT_GT(glm::dot(truck().node().forward(), eng::Vec3(ahead.z, 0.f, -ahead.x)), 0.2f)
        << "turned right";
}

struct PickUpRow {
    const char* mode;
    bool clockRuns;
};

struct ForkliftPickUpTest : ForkliftSceneTest, ::testing::WithParamInterface<PickUpRow> {
    ForkliftPickUpTest() : ForkliftSceneTest(GetParam().mode) {}
};

// A cargo put down with its crate over the fork (as a truck that drove in leaves it): raising
// the fork lifts the crate; the fork in the cargo's pick-up zone shows the finish marker, turns the
// arrow and the goal to it and, in timed mode, starts the clock.
TEST_P(ForkliftPickUpTest, ForkLiftsTheCargo) {
    eng::GameObject* cargo = game.engine().findWithTag("Cargo");
    ASSERT_NE(cargo, nullptr);
    EXPECT_EQ(game.shown(names::kMarker), nullptr) << "hidden until the first pick-up";
    EXPECT_EQ(game.text("GoalText").rfind("Drive to the crate", 0), 0u) << game.text("GoalText");
    const eng::Vec3 ahead = truck().node().forward();
    eng::Vec3 place = game.shown(names::kForkPlatform)->node().position() + ahead * 0.15f;
    place.y = 0.f;
    cargo->node().setPositionAndRotation(place, eng::lookRotation(ahead));
    game.runSeconds(1.f);
    EXPECT_NE(game.shown(names::kMarker), nullptr);
    EXPECT_TRUE(game::arrowDirection::Instance->isFinish);
    EXPECT_EQ(game.text("GoalText").rfind("Carry the crate to the blue marker", 0), 0u)
        << "the goal follows the arrow";
    EXPECT_EQ(game::TimerScript::Instance && game::TimerScript::Instance->TimedMode,
              GetParam().clockRuns);

    const float groundLevel = cargo->node().position().y;
    EXPECT_NEAR(groundLevel, 0.f, 0.01f) << "the fork went in under the crate";
    game.keys().press(eng::KeyCode::PageUp);
    game.runSeconds(1.5f);
    game.keys().release(eng::KeyCode::PageUp);
    game.runSeconds(0.5f);
    EXPECT_GT(cargo->node().position().y, groundLevel + 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForkliftPickUpTest,
                         ::testing::Values(PickUpRow{"FreeMode", false},
                                           PickUpRow{"TimeMode", true}));

} // namespace
} // namespace scenes::test
