#include "PhysicsTestScene.h"

#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/FixedJoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace eng::test {
namespace {

constexpr Vec3 hookAnchor{0.f, 0.62f, 0.f};
constexpr Vec3 headStart{0.f, 30.f, 0.f};

// The crane's hook: 100 kg, released with its anchor at a kinematic boom head on a rope-style
// joint (X and Z locked, Y limited, angular Y locked, angular X and Z free). The rope is paid
// out at 2 m/s, as the winch does, and the worst angular and linear speeds are recorded. As on
// the crane, the head is driven every step (which keeps the hook awake) and a tiny constant
// force pushes the hook up.
class LongRopeScene : public PhysicsTestScene {
  public:
    LongRopeScene() {
        head = &box("head", headStart, Vec3(0.3f));
        head->setKinematic(true);
        hook = &box("hook", headStart - hookAnchor, Vec3(0.5f, 0.8f, 0.5f), 100.f);
        hook->drag = 2.f;
        rope = &add<ConfigurableJoint>(hook->object());
        rope->xMotion = JointMotion::Locked;
        rope->yMotion = JointMotion::Limited;
        rope->zMotion = JointMotion::Locked;
        rope->angularYMotion = JointMotion::Locked;
        rope->connectedBody = head;
        rope->anchor = hookAnchor;
        add<ConstantForce>(hook->object()).force = Vec3(0.f, 0.01f, 0.f);
        engine.flushCreations();
        steps(5);
    }
    void payOutTo(float length) {
        while (rope->linearLimit.limit < length) {
            rope->linearLimit.limit = std::min(length, rope->linearLimit.limit + 0.04f);
            step();
        }
        hang(3.f); // the jolt of stopping dies out
        hook->setAngularVelocity(Vec3(0.f, 0.f, 0.2f)); // a small upset, which must die out
        worstSpin = worstSpeed = 0.f;
    }
    void hang(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            step();
        }
    }
    void step() { step(head->position()); }
    void step(Vec3 headAt) {
        head->movePosition(headAt);
        steps(1);
        worstSpin = std::max(worstSpin, glm::length(hook->angularVelocity()));
        worstSpeed = std::max(worstSpeed, hook->speed());
    }
    Vec3 pivot() const { return head->node().transformPoint(rope->connectedAnchor()); }
    Vec3 anchorPoint() const { return hook->node().transformPoint(hookAnchor); }
    float ropeLength() const { return glm::distance(pivot(), anchorPoint()); }

    RigidBody* head = nullptr;
    RigidBody* hook = nullptr;
    ConfigurableJoint* rope = nullptr;
    float worstSpin = 0.f; // rad/s
    float worstSpeed = 0.f; // m/s
};

TEST(RopeJointTest, HookHangsStillBelowTheHeadOnLongRopes) {
    for (const float length : {4.f, 8.f, 12.f, 20.f}) {
        SCOPED_TRACE(length);
        LongRopeScene scene;
        scene.payOutTo(length);
        scene.hang(20.f);
        const Vec3 below = scene.pivot() - Vec3(0.f, length, 0.f);
        EXPECT_LT(glm::distance(scene.anchorPoint(), below), 0.03f) << "hangs at the limit";
        EXPECT_LT(scene.worstSpin, 0.5f) << "no spin";
        EXPECT_LT(scene.worstSpeed, 0.5f) << "no fling";
        EXPECT_GT(glm::dot(scene.hook->node().up(), Vec3(0.f, 1.f, 0.f)), 0.999f) << "upright";
    }
}

TEST(RopeJointTest, HeavyCrateOnTheHookHangsStillOnALongRope) {
    LongRopeScene scene;
    RigidBody& crate =
        scene.box("crate", scene.hook->node().position() - Vec3(0.f, 1.5f, 0.f), Vec3(2.f), 700.f);
    auto& sling = scene.add<FixedJoint>(crate.object());
    sling.connectedBody = scene.hook;
    scene.engine.flushCreations();
    const Vec3 offset = crate.node().position() - scene.hook->node().position();
    scene.payOutTo(10.f);
    scene.hang(20.f);
    EXPECT_NEAR(scene.ropeLength(), 10.f, 0.05f) << "the rope holds hook and crate";
    EXPECT_LT(glm::distance(crate.node().position() - scene.hook->node().position(), offset), 0.03f)
        << "the crate stays under the hook";
    EXPECT_LT(std::abs(scene.anchorPoint().x), 0.03f);
    EXPECT_LT(scene.worstSpin, 0.5f);
    EXPECT_LT(scene.worstSpeed, 0.5f);
    EXPECT_LT(glm::length(crate.angularVelocity()), 0.05f);
}

TEST(RopeJointTest, HookFollowsAHeadMovingSidewaysAndSwingsWithoutBlowingUp) {
    LongRopeScene scene;
    scene.payOutTo(8.f);
    scene.hang(5.f);
    scene.worstSpin = scene.worstSpeed = 0.f;
    float worstStretch = 0.f;
    for (int i = 1; i <= 250; ++i) { // 5 m at 1 m/s
        scene.step(headStart + Vec3(0.02f * static_cast<float>(i), 0.f, 0.f));
        worstStretch = std::max(worstStretch, std::abs(scene.ropeLength() - 8.f));
    }
    const float lag = 5.f - scene.hook->node().position().x;
    float most = -1e9f;
    for (int i = 0; i < 500; ++i) {
        scene.step();
        worstStretch = std::max(worstStretch, std::abs(scene.ropeLength() - 8.f));
        most = std::max(most, scene.hook->node().position().x);
    }
    EXPECT_LT(worstStretch, 0.05f) << "the rope keeps its length";
    EXPECT_LT(scene.worstSpeed, 1.5f) << "no fling";
    EXPECT_LT(scene.worstSpin, 0.5f) << "turns only with the rope's swing";
    // A well damped pendulum 8.6 m long towed at 1 m/s trails by about 1.7 m, then swings in.
    EXPECT_GT(lag, 1.f) << "swings behind the head";
    EXPECT_LT(lag, 2.5f) << "follows the head";
    EXPECT_LT(most, 5.3f) << "no wild swing past the head";
    EXPECT_NEAR(scene.hook->node().position().x, 5.f, 0.05f) << "comes to rest under the head";
}

} // namespace
} // namespace eng::test
