/*
 * Feeds zero, negative and NaN values into bodies, colliders, joints and raycasts, and checks that
 * the simulation carries on with a defined result. Most tests build a small scene, let it run for
 * some steps and then look at two things: where the objects ended up, and how often a log line
 * appeared. An exact count of one matters because the bad value is still present while further
 * steps run. Components are added first, and flushCreations or a run follows before results are
 * read.
 */
#include "PhysicsTestScene.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace eng::test {
namespace {

TEST(BadInputTest, BadMassIsLoggedAndTakenAsOneKilogram) {
    struct Case {
        const char* reason;
        float mass;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"zero", 0.f, "RigidBody on 'odd': mass 0.000000 is not a positive number; using 1 kg"},
        {"negative", -5.f,
         "RigidBody on 'odd': mass -5.000000 is not a positive number; using 1 kg"},
        {"not a number", NAN, "RigidBody on 'odd': mass nan is not a positive number; using 1 kg"},
    };
    // A fresh scene for each case keeps the log count and the poses independent.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        PhysicsTestScene scene;
        scene.ground();
        RigidBody& odd = scene.box("odd", Vec3(0.f, 3.f, 0.f), Vec3(1.f), c.mass);
        RigidBody& normal = scene.box("normal", Vec3(3.f, 3.f, 0.f), Vec3(1.f), 1.f);
        // An impulse changes speed by impulse over mass, so equal pushes carry the two boxes
        // equally far just when their masses match.
        odd.addImpulse(Vec3(0.f, 0.f, 1.f));
        normal.addImpulse(Vec3(0.f, 0.f, 1.f));
        scene.runFor(2.f);
        EXPECT_EQ(scene.log.count(c.line), 1) << "logged once";
        // A box 1 m high rests with its centre 0.5 m above the ground.
        EXPECT_NEAR(odd.node().position().y, 0.5f, 0.02f);
        EXPECT_NEAR(odd.node().position().z, normal.node().position().z, 1e-4f)
            << "the same push moved it as far as a 1 kg box";
    }
}

TEST(BadInputTest, DegenerateCollidersAreLoggedAndLeftOut) {
    struct Case {
        const char* reason;
        // The explicit Collider& return type in the lambdas lets different collider classes share
        // this one signature.
        std::function<Collider&(GameObject&)> add;
    };
    const std::vector<Case> cases = {
        {"zero-size box",
         [](GameObject& o) -> Collider& {
             auto& box = o.addComponent<BoxCollider>();
             box.size = Vec3(1.f, 0.f, 1.f);
             return box;
         }},
        {"negative sphere",
         [](GameObject& o) -> Collider& {
             auto& sphere = o.addComponent<SphereCollider>();
             sphere.radius = -1.f;
             return sphere;
         }},
        {"capsule along no axis",
         [](GameObject& o) -> Collider& {
             auto& capsule = o.addComponent<CapsuleCollider>();
             capsule.direction = 5;
             return capsule;
         }},
        {"centre not a number",
         [](GameObject& o) -> Collider& {
             auto& box = o.addComponent<BoxCollider>();
             box.center = Vec3(NAN);
             return box;
         }},
    };
    // A static collider and one carried by a body are both tried, since the body must go on
    // without its shape.
    for (const bool onBody : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.reason) + (onBody ? " on a body" : " static"));
            PhysicsTestScene scene;
            GameObject& thing = scene.object("thing");
            thing.node().setPosition(Vec3(0.f, 1.f, 0.f));
            // The body is added before the collider, so it is already on the object when the bad
            // shape arrives.
            RigidBody* body = onBody ? &scene.add<RigidBody>(thing) : nullptr;
            Collider& collider = c.add(thing);
            scene.engine.flushCreations();
            scene.runFor(0.5f);
            EXPECT_EQ(scene.log.count("Collider on 'thing': size or centre is zero, negative or "
                                      "not a number; left out of the simulation"),
                      1);
            EXPECT_FALSE(collider.inWorld());
            RaycastHit hit;
            // The scene has no ground, and the ray runs from y = 10 down to y = -10, so a hit
            // could come from nothing but the rejected collider.
            EXPECT_FALSE(scene.world.raycast(Vec3(0.f, 10.f, 0.f), Vec3(0, -1, 0), 20.f, hit));
            if (body != nullptr) {
                // The body starts at y = 1 and has to fall more than 1 m in half a second; normal
                // gravity gives about 1.2 m.
                EXPECT_LT(thing.node().position().y, 0.f) << "still simulated, falls";
            }
        }
    }
}

TEST(BadInputTest, ColliderFixedAtRunTimeJoinsTheWorld) {
    PhysicsTestScene scene;
    BoxCollider& box = scene.add<BoxCollider>(scene.object("thing"));
    // The size is set to zero before the first flush, so the collider starts out rejected.
    box.size = Vec3(0.f);
    scene.engine.flushCreations();
    scene.steps(2);
    EXPECT_FALSE(box.inWorld());
    // No flush follows this change: the next step alone has to notice the new size and add the
    // collider.
    box.size = Vec3(1.f);
    scene.steps(1);
    EXPECT_TRUE(box.inWorld());
    RaycastHit hit;
    EXPECT_TRUE(scene.world.raycast(Vec3(0.f, 10.f, 0.f), Vec3(0, -1, 0), 20.f, hit));
    EXPECT_EQ(hit.collider, &box);
}

TEST(BadInputTest, PoseOrForceThatIsNotANumberLeavesTheBodySafe) {
    PhysicsTestScene scene;
    scene.ground();
    RigidBody& body = scene.box("box", Vec3(0.f, 0.5f, 0.f));
    // The box settles first, so that later differences come from the bad input and not from its
    // landing.
    scene.runFor(1.f);
    const Vec3 before = body.node().position();

    body.node().setPosition(Vec3(NAN, 1.f, 0.f));
    // Several steps run so that a message repeated on every step would break the count of one.
    scene.steps(3);
    EXPECT_EQ(scene.log.count("RigidBody on 'box': node pose is not a number; the body stays "
                              "where it was"),
              1);
    EXPECT_NEAR(glm::distance(body.node().position(), before), 0.f, 1e-3f)
        << "the node gets the body's pose back";

    // Three bad calls in a row share a single log line, and none of them may move the body.
    body.addForce(Vec3(0.f, NAN, 0.f));
    body.setVelocity(Vec3(INFINITY));
    body.movePosition(Vec3(NAN));
    scene.steps(3);
    EXPECT_EQ(scene.log.count("RigidBody on 'box': ignored a force, velocity or position that "
                              "is not a number"),
              1);
    EXPECT_NEAR(glm::distance(body.node().position(), before), 0.f, 1e-3f);
    // NaN is unequal to itself, so this comparison fails if a component of the velocity is NaN.
    EXPECT_EQ(body.velocity(), body.velocity()) << "finite";

    RaycastHit hit;
    EXPECT_FALSE(scene.world.raycast(Vec3(NAN), Vec3(0, -1, 0), 10.f, hit));
    // With a valid length this ray would hit the box below it, so the miss comes from the NaN
    // length.
    EXPECT_FALSE(scene.world.raycast(Vec3(0.f, 5.f, 0.f), Vec3(0, -1, 0), NAN, hit));
}

TEST(BadInputTest, JointWithoutABodyOrWithNonsenseLimitsDoesNoHarm) {
    PhysicsTestScene scene;
    GameObject& lonely = scene.object("lonely");
    // This object gets a joint but no body, which is the case the log line below reports.
    scene.add<ConfigurableJoint>(lonely);
    RigidBody& hook = scene.box("hook", Vec3(0.f, 5.f, 0.f));
    auto& rope = scene.add<ConfigurableJoint>(hook.object());
    rope.xMotion = rope.zMotion = JointMotion::Locked;
    rope.yMotion = JointMotion::Limited;
    // The NaN limit stays in place for the whole test, first with the joint tied to its own body
    // and later with it tied to the world.
    rope.linearLimit.limit = NAN;
    rope.connectedBody = &hook; // itself
    scene.engine.flushCreations();
    scene.runFor(0.5f);
    EXPECT_EQ(scene.log.count("Joint on 'lonely': no RigidBody on its object; the joint does "
                              "nothing"),
              1);
    EXPECT_LT(hook.node().position().y, 5.f) << "a joint to itself holds nothing";

    rope.connectedBody = nullptr; // to the world, with the limit read as 0
    // One step lets the joint take hold at the place the hook has fallen to; the height is read
    // after that, as the reference for the hold.
    scene.steps(1);
    const float held = hook.node().position().y;
    scene.runFor(0.5f);
    EXPECT_NEAR(hook.node().position().y, held, 0.01f);
}

} // namespace
} // namespace eng::test
