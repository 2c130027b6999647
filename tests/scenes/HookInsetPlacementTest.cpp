/*
 * Checks where HookInsetPlacement puts a small camera view so that it does not cover watched
 * points on the main view. The fixture offers candidate places in order and watches one hook ahead
 * of the camera. Each test moves or adds points, runs frames and reads back the inset's rectangle,
 * and in one case the position of its button.
 */
#include "scenes/hud/HookInsetPlacement.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectNode.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace scenes::test {
namespace {

using eng::Vec3;
using eng::Vec4;

// The main view from the origin along +z; the watched point (and the point half a metre under
// it) starts straight ahead, in the middle of the screen.
class HookInsetPlacementTest : public eng::test::SceneFixture, public ::testing::Test {
  protected:
    HookInsetPlacementTest() {
        addObjectWith<eng::Camera>("MainView");
        inset = &addObjectWith<eng::Camera>("Inset");
        inset->viewportRect = kMiddle;
        button = &addObjectWith<eng::RectNode>("InsetButton");
        placement = &inset->object().addComponent<HookInsetPlacement>();
        placement->inset = inset;
        placement->button = button;
        // The order matters, since the first clear place wins. The inset already stands on the
        // first one, which covers the hook at the start.
        placement->places = {kMiddle, kBottomHalf, kTopLeft};
        placement->margin = 0.f;
        placement->reachBelow = 0.5f;
        hook = &object("Hook");
        hook->node().setPosition(Vec3(0.f, 0.f, 10.f));
        placement->watched.push_back(&hook->node());
    }

    // Rectangles are x, y, width and height as fractions of the screen, with y counted from the
    // bottom: this one covers 0.4 to 0.6 both ways.
    static constexpr Vec4 kMiddle{0.4f, 0.4f, 0.2f, 0.2f};
    static constexpr Vec4 kBottomHalf{0.f, 0.f, 1.f, 0.45f};
    static constexpr Vec4 kTopLeft{0.f, 0.8f, 0.2f, 0.2f};
    eng::Camera* inset = nullptr;
    eng::RectNode* button = nullptr;
    HookInsetPlacement* placement = nullptr;
    eng::GameObject* hook = nullptr;
};

TEST_F(HookInsetPlacementTest, MovesOffTheWatchedPointToTheFirstClearPlaceAndStaysWhileClear) {
    frame();
    EXPECT_EQ(inset->viewportRect, kBottomHalf) << "the hook was under the middle";
    // The button is centred over the inset and sits just above its top edge: half of 1280 is 640,
    // and 0.45 of 720 is 324, plus the gap.
    EXPECT_NEAR(button->anchoredPosition().x, 640.f, 1e-3f);
    EXPECT_NEAR(button->anchoredPosition().y, 0.45f * 720.f + placement->buttonGap, 1e-3f);

    hook->node().setPosition(Vec3(0.f, -3.f, 10.f)); // low on the screen: under the bottom half
    frame();
    EXPECT_EQ(inset->viewportRect, kMiddle) << "the first place clear of it";

    hook->node().setPosition(Vec3(0.f, 30.f, 10.f)); // above the view: every place is clear
    frame();
    EXPECT_EQ(inset->viewportRect, kMiddle) << "no move while the place is clear";
}

TEST_F(HookInsetPlacementTest, StaysWhereItIsWhenEveryPlaceCoversAWatchedPoint) {
    placement->places = {kMiddle, kBottomHalf};
    eng::GameObject& zone = object("Zone");
    zone.node().setPosition(Vec3(0.f, -3.f, 10.f));
    // The hook now blocks the middle and the zone blocks the bottom half, which leaves no place to
    // move to.
    placement->watched.push_back(&zone.node());
    frame();
    EXPECT_EQ(inset->viewportRect, kMiddle);
    engine.destroy(&zone);
    frames(2);
    EXPECT_EQ(inset->viewportRect, kBottomHalf) << "a destroyed point is no longer watched";
}

} // namespace
} // namespace scenes::test
