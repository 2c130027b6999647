/*
 * Runs the crane and EX controllers on a shared vehicle rig and checks which effects continue
 * while the car is blocked, when the horn sounds, and how the engine sound and speed gauge behave.
 * Inputs are set first and one frame then applies them, so each check reads the result of the
 * frame before it.
 */
#include "support/SceneFixture.h"

#include "VehicleRig.h"
#include "platform/math/Scalar.h"
#include "vehicles/CarControllerCrane.h"
#include "vehicles/CarControllerEX.h"
#include "vehicles/UISpeedTractor.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using test::VehicleRig;

TEST(CarControllerCrane, WhileBlockedTheWheelsKeepTheirLastSettingsButPitchGaugeAndHornRun) {
    eng::test::SceneFixture scene;
    VehicleRig<CarControllerCrane> rig(scene);
    CarControllerCrane& crane = rig.controller;
    auto& gauge = scene.addObjectWith<UISpeedTractor>("needle");
    crane.keyHorn_Bool = true;
    scene.keys.setGamepad(1.f, 1.f);
    scene.frame(0.05f);
    const float pitchBefore = rig.engineSound.pitch;

    // False is the value that blocks. The new stick, hand brake and mesh position set below would
    // all show on the wheels if input still got through.
    crane.blockCarController = false;
    scene.keys.setGamepad(-1.f, 0.f);
    scene.press(test::kHandBrakeKey);
    rig.meshes[0]->setLocalPosition(eng::Vec3(5.f, 5.f, 5.f));
    rig.rb.setVelocity(eng::Vec3(0.f, 0.f, 6.f));
    scene.tap(test::kHornKey);
    scene.frame(0.05f);

    EXPECT_FLOAT_EQ(rig.wheels[0]->steerAngle, 30.f);
    EXPECT_FLOAT_EQ(rig.wheels[2]->motorTorque, 25.f);
    EXPECT_FLOAT_EQ(rig.wheels[2]->brakeTorque, 0.f);
    EXPECT_FLOAT_EQ(rig.meshes[0]->localPosition().y, 5.f) << "meshes stop following";
    // The last throttle was not 0, so the pitch keeps rising towards maxPitch.
    EXPECT_GT(rig.engineSound.pitch, pitchBefore);
    EXPECT_EQ(rig.susSource.pendingOneShots().size(), 1u);
    // The gauge turns from 117.7 degrees down by 201 degrees over 29 m/s. At 6 m/s that is about
    // 76 degrees.
    const float t = rig.rb.speed() / 29.f;
    EXPECT_GT(t, 0.1f);
    EXPECT_NEAR(eng::deltaAngle(gauge.node().eulerAngles().z, 117.7f - 201.f * t), 0.f, 1e-3f);

    crane.blockCarController = true;
    scene.frame(0.05f);
    EXPECT_FLOAT_EQ(rig.wheels[0]->steerAngle, -30.f);
    // The hand brake key is still held from the blocked phase, so it acts in the first frame after
    // unblocking.
    EXPECT_FLOAT_EQ(rig.wheels[2]->brakeTorque, 50.f);
}

TEST(CarControllerCrane, HornNeedsPermission) {
    eng::test::SceneFixture scene;
    VehicleRig<CarControllerCrane> rig(scene);
    scene.tap(test::kHornKey);
    scene.frame();
    EXPECT_TRUE(rig.susSource.pendingOneShots().empty());
}

TEST(CarControllerEX, StartsItsEngineSoundAndDoesNotFeedTheGauge) {
    eng::test::SceneFixture scene;
    VehicleRig<CarControllerEX> rig(scene);
    auto& gauge = scene.addObjectWith<UISpeedTractor>("needle");
    rig.engineSound.pitch = 0.4f;
    EXPECT_FALSE(rig.engineSound.isPlaying());
    scene.frame(0.f);
    EXPECT_TRUE(rig.engineSound.isPlaying());
    EXPECT_FLOAT_EQ(rig.engineSound.pitch, 1.f);

    rig.rb.setVelocity(eng::Vec3(0.f, 0.f, 10.f));
    scene.keys.setGamepad(0.f, 1.f);
    scene.frame(0.1f);
    // A fed gauge would stand near 48 degrees at 10 m/s, so 0 shows that nothing drives it.
    EXPECT_NEAR(gauge.node().eulerAngles().z, 0.f, 1e-4f);
    EXPECT_NEAR(rig.engineSound.pitch, 1.08f, 1e-5f);
}

} // namespace
} // namespace game
