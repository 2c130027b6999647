/*
 * Exercises joints as a crane uses them: a hook on a rope of changing length, cargo fixed under
 * the hook, and a trailer coupled to a truck. The rope tests share a scene that holds the hook
 * still, then frees it and ties it with a joint. Tests change a limit, a connected body or a
 * position while the simulation runs, give it time to settle and then measure. Expected heights
 * follow from the anchor points, so the place where a joint is created matters to the numbers.
 */
#include "PhysicsTestScene.h"

#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/FixedJoint.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace eng::test {
namespace {

// The anchor sits 0.62 m above the hook's centre, so a hook at y = 9 is held at y = 9.62.
constexpr Vec3 hookAnchor{0.f, 0.62f, 0.f};

// A kinematic boom head at (0, 10, 0) and a 50 kg hook released below it at (0, 9, 0) on a
// rope-style joint (X and Z locked, Y limited, angular Y locked, angular X and Z free).
class RopeScene : public PhysicsTestScene {
  public:
    explicit RopeScene(bool toBoomHead = true, float drag = 2.f) {
        head = &box("head", Vec3(0.f, 10.f, 0.f), Vec3(0.3f));
        head->setKinematic(true);
        hook = &box("hook", Vec3(0.f, 9.f, 0.f), Vec3(0.4f), 50.f);
        // The hook is kinematic for the first steps so that it does not fall before the joint
        // exists.
        hook->setKinematic(true);
        steps(5);
        release(toBoomHead, drag);
    }
    void release(bool toBoomHead, float drag) {
        hook->setKinematic(false);
        rope = &add<ConfigurableJoint>(hook->object());
        rope->xMotion = JointMotion::Locked;
        rope->yMotion = JointMotion::Limited;
        rope->zMotion = JointMotion::Locked;
        rope->angularYMotion = JointMotion::Locked;
        // A null connected body ties the joint to the world instead of to another body.
        rope->connectedBody = toBoomHead ? head : nullptr;
        rope->anchor = hookAnchor;
        hook->drag = drag;
        // The joint's fields are filled in before this flush, so the engine first processes it
        // with its full setup.
        engine.flushCreations();
    }
    // The hook's anchor point, and its distance below the connected anchor.
    Vec3 anchorPoint() const { return hook->node().transformPoint(hookAnchor); }
    float ropeLength() const { return glm::distance(pivot(), anchorPoint()); }
    Vec3 pivot() const {
        // The connected anchor is in the connected body's frame, or in world space when there is
        // none, so just the first case needs a transform.
        return rope->connectedBody ? head->node().transformPoint(rope->connectedAnchor())
                                   : rope->connectedAnchor();
    }

    // These point at objects that belong to the scene. After a test destroys the rope, pivot and
    // ropeLength must not be called, since both read it.
    RigidBody* head = nullptr;
    RigidBody* hook = nullptr;
    ConfigurableJoint* rope = nullptr;
};

TEST(JointTest, RopeJointHoldsTheHookWhereReleasedUntilTheLimitIsPaidOut) {
    for (const bool toBoomHead : {true, false}) {
        SCOPED_TRACE(toBoomHead ? "connected to the boom head" : "connected to the world");
        RopeScene scene(toBoomHead);
        scene.runFor(1.f);
        EXPECT_NEAR(scene.hook->node().position().y, 9.f, 0.01f) << "limit 0 holds it";
        EXPECT_NEAR(glm::distance(scene.pivot(), Vec3(0.f, 9.62f, 0.f)), 0.f, 1e-4f);

        // With 3 m paid out the anchor hangs at 9.62 - 3 = 6.62 and the hook's centre 0.62 below
        // that, at 6. A limit of 5 gives 4 in the same way.
        scene.rope->linearLimit.limit = 3.f;
        scene.runFor(4.f);
        EXPECT_NEAR(scene.ropeLength(), 3.f, 0.02f) << "hangs at the limit";
        EXPECT_NEAR(scene.hook->node().position().y, 6.f, 0.02f);
        EXPECT_NEAR(scene.hook->node().position().x, 0.f, 1e-3f);
        EXPECT_LT(scene.hook->speed(), 0.01f);

        scene.rope->linearLimit.limit = 5.f;
        scene.runFor(4.f);
        EXPECT_NEAR(scene.hook->node().position().y, 4.f, 0.03f) << "lowers as the rope grows";
    }
}

TEST(JointTest, PushedHookSwingsOnTheRopeLikeAPendulum) {
    // Drag is zero so that the swing keeps its height over the whole measurement.
    RopeScene scene(true, 0.f);
    scene.rope->linearLimit.limit = 4.f;
    scene.runFor(4.f);
    scene.hook->addImpulse(Vec3(50.f * 1.5f, 0.f, 0.f)); // 1.5 m/s sideways
    float most = 0.f;
    float least = 0.f;
    float worstLength = 0.f;
    int crossings = 0;
    float previous = 0.f;
    for (int i = 0; i < 400; ++i) {
        scene.steps(1);
        const float x = scene.hook->node().position().x;
        most = std::max(most, x);
        least = std::min(least, x);
        // The worst error over all steps is kept, because a rope that stretches in mid-swing could
        // look right at the end.
        worstLength = std::max(worstLength, std::abs(scene.ropeLength() - 4.f));
        // The first step has no earlier sample to compare with, so it cannot count as a crossing.
        if (i > 0 && (x > 0.f) != (previous > 0.f)) {
            ++crossings;
        }
        previous = x;
    }
    EXPECT_GT(most, 0.5f);
    EXPECT_LT(least, -0.5f);
    EXPECT_LT(worstLength, 0.05f) << "the rope keeps its length while swinging";
    // 8 s of a pendulum about 4.6 m long (period about 4.3 s): three or four zero crossings.
    EXPECT_GE(crossings, 3);
    EXPECT_LE(crossings, 4);
    const Vec3 towardsPivot = glm::normalize(scene.pivot() - scene.anchorPoint());
    // A dot product of 0.99 between unit vectors allows a tilt of about 8 degrees.
    EXPECT_GT(glm::dot(scene.hook->node().up(), towardsPivot), 0.99f)
        << "the hook turns with the rope";
}

TEST(JointTest, HookFollowsTheBoomHeadAndFallsWhenTheJointGoes) {
    RopeScene scene;
    scene.rope->linearLimit.limit = 2.f;
    scene.runFor(3.f);
    // The head is kinematic and is moved in one jump, so the hook has to swing across and come to
    // rest under it.
    scene.head->node().setPosition(Vec3(3.f, 10.f, 0.f));
    scene.runFor(6.f);
    EXPECT_NEAR(scene.hook->node().position().x, 3.f, 0.02f);
    EXPECT_NEAR(scene.ropeLength(), 2.f, 0.02f);

    scene.engine.destroy(scene.rope);
    scene.runFor(1.f);
    // The hook hung at about 9.62 - 2 - 0.62 = 7, so a height below 5 means that it fell more than
    // 2 m.
    EXPECT_LT(scene.hook->node().position().y, 5.f) << "falls without its joint";
}

TEST(JointTest, JointWhoseConnectedBodyIsDestroyedIsRemovedAndLoggedOnce) {
    RopeScene scene;
    scene.rope->linearLimit.limit = 1.f;
    scene.runFor(2.f);
    const float hung = scene.hook->node().position().y;
    // Destroying the head's object takes away the body that the joint still points to.
    scene.engine.destroy(&scene.head->object());
    scene.runFor(1.f);
    EXPECT_LT(scene.hook->node().position().y, hung - 2.f) << "falls free";
    EXPECT_EQ(scene.log.count("Joint on 'hook': connected body destroyed; joint removed"), 1);
    scene.runFor(1.f);
    // The total is checked after more time has passed, so neither a repeat nor a different message
    // may appear.
    EXPECT_EQ(scene.log.lines().size(), 1u);
}

// A 2 m cube of cargo hanging 1.5 m under a 50 kg hook on a fixed joint.
struct Cargo {
    RigidBody* body = nullptr;
    FixedJoint* joint = nullptr;
};
Cargo hangCargo(PhysicsTestScene& scene, RigidBody& hook, float mass) {
    // The cargo is placed relative to where the hook is now, and the joint then keeps that offset.
    // The cube reaches 1 m up from its centre, so its top is 0.5 m below the hook's centre and
    // they do not overlap.
    const Vec3 at = hook.node().position() - Vec3(0.f, 1.5f, 0.f);
    Cargo cargo;
    cargo.body = &scene.box("cargo", at, Vec3(2.f), mass);
    cargo.joint = &scene.add<FixedJoint>(cargo.body->object());
    cargo.joint->connectedBody = &hook;
    scene.engine.flushCreations();
    return cargo;
}

TEST(JointTest, CargoOnAFixedJointIsCarriedByAKinematicHook) {
    PhysicsTestScene scene;
    scene.ground();
    RigidBody& hook = scene.box("hook", Vec3(0.f, 3.f, 0.f), Vec3(0.4f), 50.f);
    hook.setKinematic(true);
    const Cargo cargo = hangCargo(scene, hook, 800.f);
    const Vec3 offset = cargo.body->node().position() - hook.node().position();
    float worst = 0.f;
    for (int i = 1; i <= 150; ++i) {
        // Over 150 steps the hook moves 3 m in x, 3 m in y and 1.5 m in z, with each target worked
        // out from the start.
        hook.movePosition(Vec3(0.f, 3.f, 0.f) + Vec3(0.02f, 0.02f, 0.01f) * static_cast<float>(i));
        scene.steps(1);
        const Vec3 now = cargo.body->node().position() - hook.node().position();
        worst = std::max(worst, glm::distance(now, offset));
    }
    EXPECT_LT(worst, 0.02f) << "stays under the hook";
    EXPECT_NEAR(cargo.body->node().position().x, 3.f, 0.02f);

    scene.engine.destroy(cargo.joint);
    scene.runFor(2.f);
    // A cube of 2 m resting on the ground has its centre at y = 1.
    EXPECT_NEAR(cargo.body->node().position().y, 1.f, 0.02f) << "released: lands";
}

TEST(JointTest, HeavyCargoOnAFixedJointIsCarriedByAHookOnItsRope) {
    // The loads are 4 and 40 times the hook's 50 kg; a heavy body hanging from a light one is hard
    // for an iterative solver to hold without stretching.
    for (const float mass : {200.f, 2000.f}) {
        SCOPED_TRACE(mass);
        RopeScene scene;
        scene.rope->linearLimit.limit = 1.f;
        // The hook comes to rest on its rope first, so the cargo is attached to a still hook and
        // the offset is read without a swing.
        scene.runFor(2.f);
        const Cargo cargo = hangCargo(scene, *scene.hook, mass);
        cargo.body->drag = 1.f;
        const Vec3 offset = cargo.body->node().position() - scene.hook->node().position();
        scene.runFor(3.f);
        EXPECT_LT(
            glm::distance(cargo.body->node().position() - scene.hook->node().position(), offset),
            0.03f)
            << "the joint does not sag under the load";
        EXPECT_NEAR(scene.ropeLength(), 1.f, 0.05f) << "the rope holds hook and load";

        scene.head->node().setPosition(Vec3(2.f, 10.f, 0.f));
        scene.runFor(12.f); // the swing of the 2 m jolt dies out
        EXPECT_NEAR(cargo.body->node().position().x, 2.f, 0.05f) << "carried across";
    }
}

} // namespace
} // namespace eng::test

namespace eng::test {
namespace {

TEST(JointTest, ReassigningTheConnectedBodyCouplesAndUncouplesWhereTheBodiesAre) {
    PhysicsTestScene scene;
    // A trailer pinned at its coupling point (1 m ahead of its origin) with free rotation.
    RigidBody& trailer = scene.box("trailer", Vec3(0.f, 5.f, 0.f), Vec3(1.f), 100.f);
    // Without gravity the coupling alone decides where the trailer goes.
    trailer.useGravity = false;
    auto& coupling = scene.add<ConfigurableJoint>(trailer.object());
    coupling.xMotion = coupling.yMotion = coupling.zMotion = JointMotion::Locked;
    // The trailer's origin is at z = 0, so the coupling point lies at (0, 5, 1) in the world.
    coupling.anchor = Vec3(0.f, 0.f, 1.f);
    RigidBody& truck = scene.box("truck", Vec3(0.f, 5.f, 3.f), Vec3(1.f), 1000.f);
    truck.setKinematic(true);
    scene.engine.flushCreations();
    scene.steps(2);
    EXPECT_NEAR(glm::distance(coupling.connectedAnchor(), Vec3(0.f, 5.f, 1.f)), 0.f, 1e-5f)
        << "uncoupled: held by the world at the coupling point";

    // The joint must take its new anchor from where the point is now: z = 1 seen from the truck at
    // z = 3 is -2. Keeping the old world value would pull the trailer away.
    coupling.connectedBody = &truck;
    for (int i = 1; i <= 100; ++i) {
        truck.movePosition(Vec3(0.f, 5.f, 3.f + 0.02f * static_cast<float>(i)));
        scene.steps(1);
    }
    EXPECT_NEAR(trailer.node().position().z, 2.f, 0.01f) << "towed 2 m along";
    EXPECT_NEAR(glm::distance(coupling.connectedAnchor(), Vec3(0.f, 0.f, -2.f)), 0.f, 1e-4f)
        << "coupled where the point was, in the truck's frame";

    // Uncoupling fixes the point to the world again. The trailer was being towed at 1 m/s, so if
    // nothing held it, it would coast about 1 m further during the next 50 steps.
    coupling.connectedBody = nullptr;
    for (int i = 1; i <= 50; ++i) {
        // The truck carries on from z = 5, where the first loop left it, so there is no jump at
        // the moment of uncoupling.
        truck.movePosition(Vec3(0.f, 5.f, 5.f + 0.02f * static_cast<float>(i)));
        scene.steps(1);
    }
    EXPECT_NEAR(trailer.node().position().z, 2.f, 0.01f) << "left behind, held by the world";
}

} // namespace
} // namespace eng::test
