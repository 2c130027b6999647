/*
 * Checks hinged parts that swing between a closed and an open pose: cabin doors and windows, and
 * the three covers of a trailer. A key press flips the target pose, and each following frame turns
 * the part by a share of the angle still left, which depends on the frame's length. The tests use
 * frames of a thirtieth of a second to watch that approach and of a third of a second to finish it
 * at once. A second press needs a frame with the key up in between.
 */
#include "keys/KeyController.h"
#include "platform/math/Rotation.h"
#include "platform/ui/AudioClip.h"
#include "platform/ui/AudioSource.h"
#include "support/SceneFixture.h"
#include "vehicles/Cabin.h"
#include "vehicles/Trailer2.h"

#include <gtest/gtest.h>

namespace {

using eng::KeyCode;
using eng::Quat;
using eng::Vec3;

// The identity rotation, with w given first.
const Quat kClosed{1.f, 0.f, 0.f, 0.f};

float angleTo(const eng::Node& part, Quat target) {
    return eng::angleBetween(part.localRotation(), target);
}

// The objects declared below are members and so exist before the constructor body links them to
// the cabin.
struct CabinTest : eng::test::SceneFixture, ::testing::Test {
    CabinTest() {
        cabin.Door_Left = &doorL.node();
        cabin.Door_Right = &doorR.node();
        cabin.Window_Left = &windowL.node();
        cabin.Window_Right = &windowR.node();
        cabin.keyLeftDoor = KeyCode::B;
        cabin.keyRightDoor = KeyCode::N;
        cabin.keyLeftWindow = KeyCode::Comma;
        cabin.keyRightWindow = KeyCode::None;
        cabin.angelFB_LeftDoor = 20.f;
        cabin.angelFB_RightDoor = -70.f;
        // Its key is None, so this angle must stay unused; being other than 0, it would reveal a
        // false toggle.
        cabin.angelFB_RightWindow = 30.f;
        cabin.doorS = std::make_shared<eng::AudioClip>();
    }
    Quat open(float degrees) const { return eng::angleAxis(degrees, Vec3(0.f, 1.f, 0.f)); }

    eng::GameObject& cab = object("cab");
    eng::AudioSource& sound = add<eng::AudioSource>(cab);
    game::Cabin& cabin = add<game::Cabin>(cab);
    eng::GameObject& doorL = object("doorL", &cab);
    eng::GameObject& doorR = object("doorR", &cab);
    eng::GameObject& windowL = object("windowL", &cab);
    eng::GameObject& windowR = object("windowR", &cab);
};

TEST_F(CabinTest, EachFrameOfAThirtiethClosesATenthOfTheRemainingAngle) {
    tap(KeyCode::B);
    float remaining = 20.f;
    for (int i = 0; i < 5; ++i) {
        frame(1.f / 30.f);
        const float now = angleTo(doorL.node(), open(20.f));
        // The share closed is three times the frame's length, here 0.1, so 20 degrees goes to 18
        // and then 16.2. Each frame is compared with the measured angle before it, so small errors
        // do not add up.
        EXPECT_NEAR(now, 0.9f * remaining, 0.01f * remaining) << "frame " << i;
        remaining = now;
    }
    EXPECT_EQ(doorR.node().localRotation(), kClosed); // only the pressed part moves
}

TEST_F(CabinTest, AThirdOfASecondSnapsToTheTargetAndAPressPlaysTheDoorSound) {
    tap(KeyCode::N);
    // Three times a third makes a share of 1, which covers the whole angle in one frame.
    frame(1.f / 3.f);
    EXPECT_LT(angleTo(doorR.node(), open(-70.f)), 1e-3f);
    ASSERT_EQ(sound.pendingOneShots().size(), 1u);
    EXPECT_FLOAT_EQ(sound.pendingOneShots()[0].volumeScale, 0.7f);
    EXPECT_EQ(sound.pendingOneShots()[0].clip, cabin.doorS);
}

TEST_F(CabinTest, TwoQuickPressesReturnTheTargetToClosed) {
    tap(KeyCode::B);
    frames(2, 1.f / 30.f); // a key up between the presses
    tap(KeyCode::B);
    frame(1.f / 30.f);
    // The part was partly open when the second press came; these long frames leave it ample time
    // to finish closing.
    frames(30, 1.f / 3.f);
    EXPECT_LT(angleTo(doorL.node(), kClosed), 1e-3f);
    EXPECT_EQ(sound.pendingOneShots().size(), 2u);
}

TEST_F(CabinTest, AZeroAngleTogglesWithSoundButNoMotionAndUnsetKeysNeverToggle) {
    tap(KeyCode::Comma); // the left window's hinge angle is 0
    frames(2);
    tap(KeyCode::Comma);
    frame();
    EXPECT_EQ(sound.pendingOneShots().size(), 2u);
    EXPECT_LT(angleTo(windowL.node(), kClosed), 1e-5f);

    tap(KeyCode::None);
    // Long enough for a toggled window to reach its 30 degrees, so a closed window shows that None
    // did not act.
    frames(3, 1.f / 3.f);
    EXPECT_LT(angleTo(windowR.node(), kClosed), 1e-5f);
}

TEST(Trailer2Test, OpenTrailerTogglesTheThreeCoversAboutTheirHinges) {
    eng::test::SceneFixture scene;
    auto& keys = scene.addObjectWith<game::KeyController>("keys");
    keys.openTrailer = KeyCode::U;
    eng::GameObject& trailer = scene.object("trailer");
    eng::GameObject& left = scene.object("left", &trailer);
    eng::GameObject& right = scene.object("right", &trailer);
    eng::GameObject& back = scene.object("back", &trailer);
    const Quat start = eng::angleAxis(10.f, Vec3(0.f, 1.f, 0.f)); // a closed pose of its own
    // The back cover starts turned by 10 degrees, to show that opening adds to the start pose and
    // closing returns to it.
    back.node().setLocalRotation(start);
    auto& covers = scene.add<game::Trailer2>(trailer);
    covers.keyControllerScript = &keys;
    covers.cover0 = &left.node();
    covers.cover1 = &right.node();
    covers.cover2 = &back.node();
    covers.angelFB_coverLeft = 80.f;
    covers.angelFB_coverRight = 60.f;
    covers.angelFB_coverBack = 90.f;

    scene.tap(KeyCode::U);
    scene.frames(3, 1.f / 3.f);
    // Left and right turn in opposite directions about Z. The back cover turns about X, and its
    // hinge rotation is multiplied on the right of the start pose, so it acts in the cover's own
    // axes.
    EXPECT_LT(angleTo(left.node(), eng::angleAxis(-80.f, Vec3(0.f, 0.f, 1.f))), 1e-3f);
    EXPECT_LT(angleTo(right.node(), eng::angleAxis(60.f, Vec3(0.f, 0.f, 1.f))), 1e-3f);
    EXPECT_LT(angleTo(back.node(), start * eng::angleAxis(-90.f, Vec3(-1.f, 0.f, 0.f))), 1e-3f);

    scene.tap(KeyCode::U);
    scene.frames(3, 1.f / 3.f);
    EXPECT_LT(angleTo(left.node(), kClosed), 1e-3f);
    EXPECT_LT(angleTo(back.node(), start), 1e-3f);
}

} // namespace
