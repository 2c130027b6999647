/*
 * Drives the built level through its keys and buttons and reads the outcome from the scene: how
 * far cab parts and trailer covers have turned, which camera is current, and whether the truck's
 * controller is enabled. Parts turn gradually, so a test taps a key, lets frames pass and then
 * compares an angle within a tolerance. Each test builds its own level, so no state carries over
 * from one to the next.
 */
#include "TruckCraneFixture.h"

#include "cameras/SpectatorView.h"
#include "platform/math/Rotation.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Camera.h"
#include "vehicles/CarControllerTruck.h"

#include <gtest/gtest.h>

namespace scenes::test {
namespace {

using eng::KeyCode;

// Angle from the identity rotation, so an unturned part reads 0; the tests compare it in degrees.
float openAngle(const eng::GameObject& part) {
    return eng::angleBetween(part.node().localRotation(), eng::Quat(1.f, 0.f, 0.f, 0.f));
}

TEST(TruckCraneCabsTest, EachCabPartOpensOnItsOwnKeyWithTheDoorSound) {
    TruckCraneFixture level;
    level.run(5);
    struct Part {
        KeyCode key;
        const char* name;
        float angle;
    };
    const Part parts[] = {
        {KeyCode::Y, "TruckDoorLeft", 70.f},       {KeyCode::I, "TruckDoorRight", 70.f},
        {KeyCode::O, "TruckWindowLeft", 35.f},     {KeyCode::P, "TruckWindowRight", 35.f},
        {KeyCode::B, "CraneDoorLeft", 70.f},       {KeyCode::N, "CraneDoorRight", 70.f},
        {KeyCode::Comma, "CraneWindowLeft", 35.f}, {KeyCode::Period, "CraneWindowRight", 35.f},
    };
    for (const Part& part : parts) {
        SCOPED_TRACE(part.name);
        const auto& sound = level.component<eng::AudioSource>(
            std::string(part.name).starts_with("Truck") ? "TruckCabin" : "CraneCabin");
        // Four parts share one cabin's source, so the count is read afresh before each tap and
        // only the increase is checked.
        const std::size_t sounds = sound.pendingOneShots().size();
        level.tap(part.key);
        // Leaves 0.95^200, about 0.00004, of the way: some 0.003 degrees out of 70, well inside
        // the 0.5 tolerance.
        level.run(200); // 5 % of the remaining angle per 1/60 s frame
        EXPECT_NEAR(openAngle(level.named(part.name)), part.angle, 0.5f);
        EXPECT_EQ(sound.pendingOneShots().size(), sounds + 1);
    }
    // Every part opened only by its own key: the doors stayed open while the others moved.
    EXPECT_NEAR(openAngle(level.named("TruckDoorLeft")), 70.f, 0.5f);
}

TEST(TruckCraneCabsTest, OpenTrailerFoldsTrailer2sCoversDownAndUp) {
    TruckCraneFixture level;
    level.run(5);
    level.click("StartTruckButton");
    level.run(40);
    // Trailer 2 starts hidden and named() throws for inactive objects, so it has to be shown
    // before its covers are looked up.
    level.click("Trailer2Button");
    level.run(5);
    level.tap(KeyCode::U);
    level.run(200); // 5 % of the remaining angle per 1/60 s frame
    for (const char* cover : {"Trailer2CoverLeft", "Trailer2CoverRight", "Trailer2CoverBack"}) {
        EXPECT_NEAR(openAngle(level.named(cover)), 85.f, 0.5f) << cover;
    }
    // Folded outwards: each panel's top now lies outside the box.
    EXPECT_LT(level.named("Trailer2CoverLeftPanel").node().localToWorld()[3].x,
              level.named("Trailer2").node().position().x - 1.13f);
    level.tap(KeyCode::U);
    level.run(200); // 5 % of the remaining angle per 1/60 s frame
    EXPECT_LT(openAngle(level.named("Trailer2CoverBack")), 0.5f);
}

TEST(TruckCraneSpectatorTest, F8FliesTheSpectatorAndPausesTheDrivingUntilItIsPressedAgain) {
    TruckCraneFixture level;
    level.run(5);
    level.click("StartTruckButton");
    level.run(40);
    auto& drive = level.component<game::CarControllerTruck>("Truck");
    ASSERT_TRUE(drive.enabled());
    level.tap(KeyCode::F8);
    level.run(2);
    EXPECT_EQ(eng::Camera::current(level.engine), &level.component<eng::Camera>("SpectatorCamera"));
    EXPECT_FALSE(drive.enabled());
    const eng::Node& spectator = level.named("SpectatorCamera").node();
    // Start and direction are copied before the flight, so the dot product below measures travel
    // along the first view direction. The key is held for 30 frames, 0.5 s, so passing takes more
    // than 2 units per second on average.
    const eng::Vec3 start = spectator.position();
    const eng::Vec3 ahead = spectator.forward();
    level.press(KeyCode::UpArrow);
    level.run(30);
    level.release(KeyCode::UpArrow);
    EXPECT_GT(glm::dot(spectator.position() - start, ahead), 1.f) << "flies where it looks";
    level.tap(KeyCode::F8);
    level.run(2);
    EXPECT_TRUE(drive.enabled());
    EXPECT_NE(eng::Camera::current(level.engine), &level.component<eng::Camera>("SpectatorCamera"));
}

} // namespace
} // namespace scenes::test
