/*
 * Checks node poses in two ways. The NodeTest cases use a parent and a child with small
 * hand-worked numbers, while NodeComposition builds random hierarchies and compares each node with
 * a plain matrix product computed from the local values alone. Both also change nodes after their
 * world poses have been read, so a cached pose that is not refreshed shows up as a mismatch.
 */
#include "support/SceneFixture.h"

#include "platform/math/Rotation.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace eng::test {
namespace {

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The SceneFixture base is built before the members, so object() can be used in their
// initializers; parent must stay declared ahead of child, which needs it.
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
    // The local point (0, 0, 1) is scaled by 2 to (0, 0, 2), turned 90 degrees about y to (2, 0,
    // 0) and moved by the parent's position to (12, 0, 0).
    expectNear(child.node().position(), Vec3(12, 0, 0));
    expectNear(child.node().forward(), Vec3(1, 0, 0));
    expectNear(child.node().inverseTransformPoint(Vec3(12, 0, 0)), Vec3(0, 0, 0));
    // A direction is only rotated and keeps its length; a vector also takes the parent's scale,
    // which makes the next result twice as long.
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
    // With false the local values are kept instead of the world pose. Only the links are checked
    // here: the parent is left with the fixture's own child.
    other.node().setParent(nullptr, false);
    EXPECT_EQ(other.node().parent(), nullptr);
    EXPECT_EQ(parent.node().childCount(), 1);
}

TEST_F(NodeTest, LocalEulerAnglesReadBackInZeroTo360) {
    // Each angle is brought into range by whole turns: -10 becomes 350, 370 becomes 10 and -90
    // becomes 270.
    child.node().setLocalEulerAngles(Vec3(-10, 370, -90));
    const Vec3 euler = child.node().localEulerAngles();
    expectNear(euler, Vec3(350, 10, 270), 1e-3f);
}

TEST_F(NodeTest, RotateAroundAPointAndLookAt) {
    child.node().setParent(nullptr);
    child.node().setPosition(Vec3(1, 0, 0));
    // A quarter turn about y takes the point (1, 0, 0) to (0, 0, -1) and turns the node itself as
    // well, so its forward goes from +z to +x.
    child.node().rotateAround(Vec3(0, 0, 0), Vec3(0, 1, 0), 90.f);
    expectNear(child.node().position(), Vec3(0, 0, -1));
    expectNear(child.node().forward(), Vec3(1, 0, 0));

    child.node().lookAt(Vec3(0, 0, 5));
    expectNear(child.node().forward(), Vec3(0, 0, 1));
    expectNear(child.node().up(), Vec3(0, 1, 0));
}

TEST_F(NodeTest, FindByPathAndPoseStamp) {
    GameObject& grandchild = object("hook", &child);
    // The path starts below the node that is asked, so the parent's own name is not part of it.
    EXPECT_EQ(parent.node().find("child/hook"), &grandchild.node());
    EXPECT_EQ(parent.node().find("child/none"), nullptr);
    const auto stamp = grandchild.node().poseStamp();
    parent.node().setPosition(Vec3(0, 1, 0));
    EXPECT_GT(grandchild.node().poseStamp(), stamp) << "a move above changes the stamp below";
}

// The world transform of a node as the product of every local translation x rotation x scale
// from the root down: what the composed position, rotation and scale must agree with.
Mat4 matrixOf(const Node& node) {
    // Matrices apply from right to left: a point is scaled, then rotated, then moved.
    const Mat4 local = glm::translate(Mat4(1.f), node.localPosition()) *
                       glm::toMat4(node.localRotation()) * glm::scale(Mat4(1.f), node.localScale());
    // The parent's matrix goes on the left, and the recursion ends at the node without a parent.
    // Nothing cached by the node takes part.
    return node.parent() == nullptr ? local : matrixOf(*node.parent()) * local;
}

void expectClose(Vec3 actual, Vec3 expected, const char* what) {
    // The tolerance grows with the expected length, as float error does: 2e-4 up to length 1, and
    // 2e-3 at length 10.
    const float tolerance = 2e-4f * std::max(1.f, glm::length(expected));
    EXPECT_LE(glm::length(actual - expected), tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") against ("
        << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

void expectMatchesMatrixForm(const std::vector<GameObject*>& objects, std::mt19937& random) {
    std::uniform_real_distribution<float> coordinate(-3.f, 3.f);
    for (const GameObject* object : objects) {
        const Node& node = object->node();
        const Mat4 matrix = matrixOf(node);
        const Vec3 point(coordinate(random), coordinate(random), coordinate(random));
        expectClose(node.position(), Vec3(matrix[3]), "position");
        // With w = 1 the matrix's translation applies, as a point needs; the vector check below
        // uses w = 0, which drops it.
        expectClose(node.transformPoint(point), Vec3(matrix * Vec4(point, 1.f)), "point");
        expectClose(node.transformVector(point), Vec3(matrix * Vec4(point, 0.f)), "vector");
        expectClose(node.inverseTransformPoint(point),
                    Vec3(glm::inverse(matrix) * Vec4(point, 1.f)), "inverse point");
        for (int column = 0; column < 4; ++column) {
            expectClose(Vec3(node.localToWorld()[column]), Vec3(matrix[column]), "matrix");
        }
        Quat rotation = node.localRotation();
        Vec3 scale = node.localScale();
        // Climbs to the root, putting each ancestor's rotation on the left and multiplying scales
        // component by component. Shear has no place in either value, so they are compared with
        // these products and not with parts of the matrix.
        for (const Node* above = node.parent(); above != nullptr; above = above->parent()) {
            rotation = above->localRotation() * rotation;
            scale *= above->localScale();
        }
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // ignored; a size near 1 means the two agree.
        EXPECT_GT(std::fabs(glm::dot(node.rotation(), glm::normalize(rotation))), 1.f - 1e-5f);
        expectClose(node.lossyScale(), scale, "lossy scale");
    }
}

TEST(NodeComposition, AgreesWithTheMatrixFormOverRandomHierarchies) {
    enum class Scales { Uniform, NonUniform, Mirrored };
    const struct {
        Scales scales;
        const char* why;
    } cases[] = {
        {Scales::Uniform, "uniform scales compose exactly as position, rotation and scale"},
        {Scales::NonUniform, "rotated children of stretched parents are sheared"},
        {Scales::Mirrored, "negative scale components mirror"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        SceneFixture scene;
        // A fixed seed makes a failing hierarchy come back on the next run.
        std::mt19937 random(17);
        std::uniform_real_distribution<float> unit(-1.f, 1.f);
        std::uniform_real_distribution<float> size(0.5f, 2.f);
        const auto randomScale = [&] {
            const float uniform = size(random);
            switch (row.scales) {
            case Scales::Uniform:
                return Vec3(uniform);
            case Scales::NonUniform:
                return Vec3(size(random), size(random), size(random));
            case Scales::Mirrored:
                // One negative component mirrors the node, and a mirrored child of a mirrored
                // parent is unmirrored again, so both kinds occur.
                return Vec3(size(random), -size(random), size(random));
            }
            return Vec3(1.f);
        };
        const auto randomLocalPose = [&](Node& node) {
            node.setLocalPosition(Vec3(unit(random), unit(random), unit(random)) * 4.f);
            // Every third node unrotated: the unsheared path under a stretched parent.
            if (random() % 3 != 0) {
                node.setLocalRotation(
                    glm::normalize(Quat(unit(random), unit(random), unit(random), unit(random))));
            }
            node.setLocalScale(randomScale());
        };
        std::vector<GameObject*> objects;
        for (int i = 0; i < 40; ++i) {
            // Testing i == 0 first also keeps `random() % i` from dividing by zero. A parent is
            // always picked among the objects made earlier, so no cycle can arise.
            GameObject* parent = i == 0 || random() % 5 == 0 ? nullptr : objects[random() % i];
            GameObject& made = scene.object("node", parent);
            randomLocalPose(made.node());
            objects.push_back(&made);
        }
        expectMatchesMatrixForm(objects, random);

        // Cached world poses follow changes above them, and reparenting.
        for (int i = 0; i < 10; ++i) {
            // A node that draws no rotation this time keeps the one it had.
            randomLocalPose(objects[random() % objects.size()]->node());
        }
        // Parents have lower indices than their children, so object 3 cannot be below object 30
        // and the move makes no cycle. Keeping the local values moves the whole subtree in the
        // world.
        objects[30]->node().setParent(&objects[3]->node(), false);
        objects[12]->node().setParent(nullptr, false);
        expectMatchesMatrixForm(objects, random);
    }
}

TEST_F(NodeTest, DestroyedParentTakesItsChildren) {
    Ref<GameObject> childRef(child);
    engine.destroy(&parent);
    // Destruction is carried out by the frame, so the Ref is read after it.
    frame();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(engine.objectCount(), 0);
}

} // namespace
} // namespace eng::test
