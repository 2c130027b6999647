/*
 * Runs the same small level twice in one process and demands results that match bit for bit. Each
 * run builds its own scene, steps it 300 times, and returns the poses as one flat list of floats
 * along with the recorded trigger events. Memory is allocated between the runs so that an order
 * depending on addresses would show up as a difference. The last checks make sure that the level
 * really had contacts and movement to compare.
 */
#include "PhysicsTestScene.h"

#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace eng::test {
namespace {

struct LevelRun {
    std::vector<float> poses; // every body's position and rotation after every step
    std::vector<std::string> events;
};

// A busy little level: a stack of crates knocked over by a kinematic ram, a ball, a hook
// swinging on its rope, a constant force and a trigger zone that everything passes.
LevelRun runLevel() {
    PhysicsTestScene scene;
    LevelRun run;
    scene.ground();
    // The order of this list fixes the layout of the poses: crates 0 to 5, the ram 6, the ball 7
    // and the hook 8. The indices at the end of the test depend on it.
    std::vector<RigidBody*> bodies;
    for (int i = 0; i < 6; ++i) {
        // A spacing of 1.01 m leaves 1 cm between crates 1 m high, so they start apart and drop
        // onto one another.
        RigidBody& crate = scene.box("crate", Vec3(0.f, 0.5f + 1.01f * i, 0.f), Vec3(1.f), 20.f);
        crate.object().setTag("Crate");
        bodies.push_back(&crate);
    }
    RigidBody& ram = scene.box("ram", Vec3(-4.f, 1.f, 0.2f), Vec3(1.f, 2.f, 1.f));
    ram.setKinematic(true);
    bodies.push_back(&ram);
    GameObject& ball = scene.object("ball");
    ball.node().setPosition(Vec3(3.f, 6.f, 0.3f));
    RigidBody& ballBody = scene.add<RigidBody>(ball);
    scene.add<SphereCollider>(ball).radius = 0.4f;
    scene.add<ConstantForce>(ball).force = Vec3(-3.f, 0.f, 0.f);
    bodies.push_back(&ballBody);
    RigidBody& head = scene.box("head", Vec3(2.f, 8.f, 0.f), Vec3(0.3f));
    head.setKinematic(true);
    RigidBody& hook = scene.box("hook", Vec3(2.f, 7.f, 0.f), Vec3(0.4f), 50.f);
    auto& rope = scene.add<ConfigurableJoint>(hook.object());
    rope.xMotion = rope.zMotion = JointMotion::Locked;
    rope.yMotion = JointMotion::Limited;
    rope.linearLimit.limit = 2.f;
    rope.connectedBody = &head;
    bodies.push_back(&hook);
    BoxCollider& zone = scene.zone("zone", Vec3(0.f, 1.f, 0.f), Vec3(3.f, 2.f, 3.f));
    scene.add<TriggerRecorder>(zone.object(), run.events);
    scene.engine.flushCreations();
    hook.addImpulse(Vec3(40.f, 0.f, 20.f));

    for (int step = 1; step <= 300; ++step) {
        // The target is worked out from the step number, so rounding does not add up; step 300
        // gives -4 + 0.03 * 300 = 5.
        ram.movePosition(Vec3(-4.f + 0.03f * static_cast<float>(step), 1.f, 0.2f));
        scene.steps(1);
        for (const RigidBody* body : bodies) {
            const Vec3 p = body->node().position();
            const Quat q = body->node().rotation();
            run.poses.insert(run.poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        }
    }
    return run;
}

TEST(DeterminismTest, TwoRunsOfTheSameSceneEndBitIdentical) {
    const LevelRun first = runLevel();
    // Other allocations in between: the second run lives at other addresses.
    std::vector<std::unique_ptr<int[]>> clutter;
    // The blocks grow from 1 to 694 integers and stay allocated during the second run.
    for (int i = 0; i < 100; ++i) {
        clutter.push_back(std::make_unique<int[]>(static_cast<std::size_t>(i * 7 + 1)));
    }
    const LevelRun second = runLevel();
    // The sizes must match first, because the comparison below reads both lists over the length of
    // the first.
    ASSERT_EQ(first.poses.size(), second.poses.size());
    EXPECT_EQ(
        std::memcmp(first.poses.data(), second.poses.data(), first.poses.size() * sizeof(float)),
        0);
    EXPECT_EQ(first.events, second.events);
    EXPECT_FALSE(first.events.empty()) << "the zone saw the crates";
    // One step stores 9 bodies of 7 floats, so this is the start of the last 63 values. Adding 6 *
    // 7 gives the ram's x, and 5 * 7 + 1 the top crate's y.
    const std::size_t lastStep = first.poses.size() - 9 * 7;
    EXPECT_NEAR(first.poses[lastStep + 6 * 7], 5.f, 1e-4f) << "the ram went through";
    // The top crate starts at 0.5 + 5 * 1.01 = 5.55, so a height below 4 cannot come from the
    // stack merely settling.
    EXPECT_LT(first.poses[lastStep + 5 * 7 + 1], 4.f) << "and knocked the top crate down";
}

} // namespace
} // namespace eng::test
