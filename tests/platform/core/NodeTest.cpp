#include "support/SceneFixture.h"

#include "platform/math/Rotation.h"

#include <gtest/gtest.h>

namespace eng::test {
namespace {

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class NodeTest : public SceneFixture, public ::testing::Test {
  protected:
    GameObject& parent = object("parent");
    GameObject& child = object("child", &parent);
};

TEST_F(NodeTest, ChildFollowsParentPoseAndScale) {
    parent.node().setPosition(Vec3(10, 0, 0));
    parent.node().setLocalEulerAngles(Vec3(0, 90, 0));
    parent.node().setLocalScale(Vec3(2));
    child.node().setLocalPosition(Vec3(0, 0, 1));
    expectNear(child.node().position(), Vec3(12, 0, 0));
    expectNear(child.node().forward(), Vec3(1, 0, 0));
    expectNear(child.node().inverseTransformPoint(Vec3(12, 0, 0)), Vec3(0, 0, 0));
    expectNear(parent.node().transformDirection(Vec3(0, 0, 1)), Vec3(1, 0, 0));
    expectNear(parent.node().transformVector(Vec3(0, 0, 1)), Vec3(2, 0, 0));

    parent.node().setPosition(Vec3(0, 5, 0));
    expectNear(child.node().position(), Vec3(2, 5, 0)); // cached world pose refreshed
}

TEST_F(NodeTest, SetParentKeepsWorldPoseByDefault) {
    parent.node().setPosition(Vec3(0, 3, 0));
    parent.node().setEulerAngles(Vec3(0, 0, 45));
    GameObject& other = object("other");
    other.node().setPosition(Vec3(1, 1, 1));
    other.node().setParent(&parent.node());
    expectNear(other.node().position(), Vec3(1, 1, 1));
    other.node().setParent(nullptr, false);
    EXPECT_EQ(other.node().parent(), nullptr);
    EXPECT_EQ(parent.node().childCount(), 1);
}

TEST_F(NodeTest, LocalEulerAnglesReadBackInZeroTo360) {
    child.node().setLocalEulerAngles(Vec3(-10, 370, -90));
    const Vec3 euler = child.node().localEulerAngles();
    expectNear(euler, Vec3(350, 10, 270), 1e-3f);
}

TEST_F(NodeTest, RotateAroundAPointAndLookAt) {
    child.node().setParent(nullptr);
    child.node().setPosition(Vec3(1, 0, 0));
    child.node().rotateAround(Vec3(0, 0, 0), Vec3(0, 1, 0), 90.f);
    expectNear(child.node().position(), Vec3(0, 0, -1));
    expectNear(child.node().forward(), Vec3(1, 0, 0));

    child.node().lookAt(Vec3(0, 0, 5));
    expectNear(child.node().forward(), Vec3(0, 0, 1));
    expectNear(child.node().up(), Vec3(0, 1, 0));
}

TEST_F(NodeTest, FindByPathAndPoseStamp) {
    GameObject& grandchild = object("hook", &child);
    EXPECT_EQ(parent.node().find("child/hook"), &grandchild.node());
    EXPECT_EQ(parent.node().find("child/none"), nullptr);
    const auto stamp = grandchild.node().poseStamp();
    parent.node().setPosition(Vec3(0, 1, 0));
    EXPECT_GT(grandchild.node().poseStamp(), stamp) << "a move above changes the stamp below";
}

TEST_F(NodeTest, DestroyedParentTakesItsChildren) {
    Ref<GameObject> childRef(child);
    engine.destroy(&parent);
    frame();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(engine.objectCount(), 0);
}

} // namespace
} // namespace eng::test
