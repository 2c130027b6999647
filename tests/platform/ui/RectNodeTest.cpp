/*
 * Checks where a RectNode lies on the screen once position, pivot, rotation and a turned parent
 * are combined. The expected points are fixed numbers compared within a small tolerance, since
 * turning a point leaves rounding errors.
 */
#include "platform/ui/RectNode.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace eng::test {
namespace {

class RectNodeTest : public SceneFixture, public ::testing::Test {};

// The depth coordinate is not compared; the name of the corner goes into the failure message.
void expectNear(Vec3 actual, Vec2 expected, const char* which) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << which;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << which;
}

TEST_F(RectNodeTest, CornersFollowPositionPivotAndRotation) {
    struct Case {
        const char* reason;
        Vec2 pivot;
        float rotationZ;
        std::array<Vec2, 4> corners; // bottom left, top left, top right, bottom right
        Vec2 center;
    };
    // A 200 x 100 rectangle whose pivot stands at (400, 300); corners worked out by hand.
    const std::vector<Case> cases = {
        {"centred, unrotated",
         Vec2(0.5f),
         0.f,
         {{{300, 250}, {300, 350}, {500, 350}, {500, 250}}},
         {400, 300}},
        {"centred, a quarter turn counter-clockwise",
         Vec2(0.5f),
         90.f,
         {{{450, 200}, {350, 200}, {350, 400}, {450, 400}}},
         {400, 300}},
        {"pivot bottom left, a quarter turn clockwise",
         Vec2(0.f),
         -90.f,
         {{{400, 300}, {500, 300}, {500, 100}, {400, 100}}},
         {450, 200}},
        {"pivot bottom left, half a turn",
         Vec2(0.f),
         180.f,
         {{{400, 300}, {400, 200}, {200, 200}, {200, 300}}},
         {300, 250}},
    };
    // In the second case the bottom left corner lies (-100, -50) from the pivot. A quarter turn
    // counter-clockwise maps (x, y) to (-y, x), giving (50, -100), so the corner lands on (450,
    // 200).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        RectNode& rect = addObjectWith<RectNode>("wheel");
        rect.size = Vec2(200.f, 100.f);
        rect.pivot = c.pivot;
        // The node's position places the pivot, so with a bottom left pivot the centre moves as
        // the rectangle turns.
        rect.node().setPosition(Vec3(400.f, 300.f, 0.f));
        rect.setRotationZ(c.rotationZ);
        std::array<Vec3, 4> corners;
        rect.getWorldCorners(corners);
        // Corners keep the names they have before turning: index 0 is the rectangle's own bottom
        // left, even where rotation carries it to another side.
        expectNear(corners[0], c.corners[0], "bottom left");
        expectNear(corners[1], c.corners[1], "top left");
        expectNear(corners[2], c.corners[2], "top right");
        expectNear(corners[3], c.corners[3], "bottom right");
        const Vec2 center = rect.screenCenter();
        EXPECT_NEAR(center.x, c.center.x, 1e-3f);
        EXPECT_NEAR(center.y, c.center.y, 1e-3f);
    }
}

TEST_F(RectNodeTest, ChildRectangleTurnsWithItsParent) {
    GameObject& canvas = object("panel");
    canvas.node().setPosition(Vec3(100.f, 100.f, 0.f));
    RectNode& marker = add<RectNode>(object("marker", &canvas));
    marker.size = Vec2(20.f, 10.f);
    marker.setAnchoredPosition(Vec2(50.f, 0.f));
    EXPECT_EQ(marker.anchoredPosition(), Vec2(50.f, 0.f));
    // Turning the parent carries the child's offset (50, 0) round to (0, 50), so its centre goes
    // from (150, 100) to (100, 150).
    canvas.node().setLocalEulerAngles(Vec3(0.f, 0.f, 90.f));

    const Vec2 center = marker.screenCenter();
    EXPECT_NEAR(center.x, 100.f, 1e-3f);
    EXPECT_NEAR(center.y, 150.f, 1e-3f);
    // After the turn the marker spans 95 to 105 across and 140 to 160 up. Unturned about the same
    // centre it would span 90 to 110 and 145 to 155, so each of the two points lies in just one of
    // the shapes.
    EXPECT_TRUE(marker.containsScreenPoint(Vec2(104.f, 159.f))) << "inside the turned 10 x 20";
    EXPECT_FALSE(marker.containsScreenPoint(Vec2(109.f, 150.f))) << "inside only if unturned";
}

} // namespace
} // namespace eng::test
