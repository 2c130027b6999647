/*
 * Checks how rigid bodies move and rest under gravity, forces, impulses, drag, kinematic moves and
 * direct changes to their nodes. Each case builds its own PhysicsTestScene, sets bodies up, lets
 * frames run and compares the node or body state with a value worked out by hand. Components added
 * after a builder such as box() has returned are followed by flushCreations() or by a frame before
 * their effect is checked. Two ways of moving a body recur: movePosition() through the physics
 * API, and setPosition() on the node, which the body has to pick up.
 */
#include "PhysicsTestScene.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <functional>

namespace eng::test {
namespace {

TEST(RigidBodyTest, BodiesComeToRestOnTheGroundAtTheirHalfHeight) {
    struct Case {
        const char* reason;
        std::function<void(GameObject&)> addShape;
        float restHeight;
    };
    // `restHeight` is the height of the node, not of the collider's centre. In the last case the 1
    // m box is centred 0.5 above the node, so its bottom is level with the node and the node
    // itself comes to rest at 0.
    const std::vector<Case> cases = {
        {"unit box", [](GameObject& o) { o.addComponent<BoxCollider>(); }, 0.5f},
        {"flat box",
         [](GameObject& o) { o.addComponent<BoxCollider>().size = Vec3(2.f, 0.5f, 1.f); }, 0.25f},
        {"sphere", [](GameObject& o) { o.addComponent<SphereCollider>().radius = 0.3f; }, 0.3f},
        {"upright capsule",
         [](GameObject& o) {
             auto& capsule = o.addComponent<CapsuleCollider>();
             capsule.radius = 0.25f;
             // The height counts the round ends: the capsule rests at 1.5 / 2 = 0.75. If the
             // radius came on top, it would rest at 1.
             capsule.height = 1.5f;
         },
         0.75f},
        {"box scaled by its node",
         [](GameObject& o) {
             // The node's scale multiplies the collider's size: 0.4 * 3 = 1.2 m tall, so it rests
             // at 0.6.
             o.node().setLocalScale(Vec3(1.f, 3.f, 1.f));
             o.addComponent<BoxCollider>().size = Vec3(1.f, 0.4f, 1.f);
         },
         0.6f},
        {"box centred above the node",
         [](GameObject& o) { o.addComponent<BoxCollider>().center = Vec3(0.f, 0.5f, 0.f); }, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        PhysicsTestScene scene;
        scene.ground();
        GameObject& thing = scene.object("thing");
        thing.node().setPosition(Vec3(0.f, 2.f, 0.f));
        scene.add<RigidBody>(thing).mass = 5.f;
        c.addShape(thing);
        scene.engine.flushCreations();
        scene.runFor(4.f);
        EXPECT_NEAR(thing.node().position().y, c.restHeight, 0.02f);
        EXPECT_NEAR(thing.getComponent<RigidBody>()->speed(), 0.f, 0.01f);
        // A dot product of 0.999 allows a lean of about 2.6 degrees.
        EXPECT_GT(glm::dot(thing.node().up(), Vec3(0, 1, 0)), 0.999f) << "stays upright";
    }
}

// Drives a kinematic body along a line, one target per physics step.
class LineMover : public Component {
  public:
    // Must be set before the first physics step, which dereferences it without a check.
    RigidBody* body = nullptr;
    Vec3 start{0.f};
    Vec3 step{0.f};
    int count = 0;
    void onPhysicsStep() override {
        ++count;
        // The target is worked out from the start and the step count rather than added to the
        // current position, so rounding does not build up and the test can repeat the same
        // expression and compare exactly.
        body->movePosition(start + step * static_cast<float>(count));
    }
};

TEST(RigidBodyTest, KinematicBodyFollowsItsMovesIgnoresGravityAndPushesBoxes) {
    PhysicsTestScene scene;
    scene.ground();
    RigidBody& pusher = scene.box("pusher", Vec3(-3.f, 0.5f, 0.f));
    pusher.setKinematic(true);
    RigidBody& crate = scene.box("crate", Vec3(0.f, 0.5f, 0.f), Vec3(1.f), 2.f);
    auto& mover = scene.add<LineMover>(scene.object("driver"));
    mover.body = &pusher;
    mover.start = Vec3(-3.f, 0.5f, 0.f);
    mover.step = Vec3(0.02f, 0.f, 0.f); // 1 m/s
    // The pusher meets the crate when its centre reaches x = -1, after 2 m or about 100 steps.
    // This second and the 100 steps below take it to about x = 0, which leaves the crate's centre
    // near x = 1.
    scene.runFor(1.f);
    for (int i = 0; i < 100; ++i) {
        scene.steps(1);
        const Vec3 expected = mover.start + mover.step * static_cast<float>(mover.count);
        ASSERT_EQ(pusher.node().position(), expected) << "step " << i;
    }
    EXPECT_NEAR(pusher.velocity().x, 1.f, 1e-3f) << "velocity of a kinematic move";
    EXPECT_GT(crate.node().position().x, 0.3f) << "the crate was pushed along";
    EXPECT_NEAR(pusher.node().position().y, 0.5f, 0.f) << "no gravity on kinematic bodies";

    // Placing the node directly moves the body there, with no velocity.
    pusher.node().setPosition(Vec3(10.f, 3.f, 0.f));
    // The mover has to go before the next step, or its movePosition() would pull the body back
    // onto the line.
    scene.engine.destroy(&mover);
    scene.steps(2);
    EXPECT_EQ(pusher.node().position(), Vec3(10.f, 3.f, 0.f));
    EXPECT_EQ(pusher.position(), Vec3(10.f, 3.f, 0.f));
    EXPECT_EQ(pusher.velocity(), Vec3(0.f));
}

TEST(RigidBodyTest, KinematicSwitchedOffAtRunTimeFallsLikeABodyDroppedThen) {
    PhysicsTestScene scene;
    RigidBody& held = scene.box("held", Vec3(0.f, 10.f, 0.f));
    held.setKinematic(true);
    scene.runFor(1.f);
    EXPECT_EQ(held.node().position().y, 10.f);

    held.setKinematic(false);
    // Made in the same frame the other is released, at the same height and 5 m aside, so both
    // start from rest and go through the same steps without touching.
    RigidBody& dropped = scene.box("dropped", Vec3(5.f, 10.f, 0.f));
    scene.runFor(0.5f);
    EXPECT_LT(held.node().position().y, 9.f);
    EXPECT_FLOAT_EQ(held.node().position().y, dropped.node().position().y);
    EXPECT_FLOAT_EQ(held.velocity().y, dropped.velocity().y);

    held.setKinematic(true);
    const float parked = held.node().position().y;
    scene.runFor(0.5f);
    EXPECT_EQ(held.node().position().y, parked) << "kinematic again: holds still";
}

TEST(RigidBodyTest, ConstantForceAboveTheWeightLiftsALightBody) {
    struct Case {
        const char* reason;
        float upward; // N on a 0.5 kg body (weight 4.9 N)
        bool rises;
    };
    // With 6 N the net force is about 1.1 N, or 2.2 m/s² on 0.5 kg, which lifts the body some 4.4
    // m in 2 s. With 4 N or none the ground still carries it.
    const std::vector<Case> cases = {
        {"more than the weight", 6.f, true},
        {"less than the weight", 4.f, false},
        {"none", 0.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        PhysicsTestScene scene;
        scene.ground();
        RigidBody& light = scene.box("light", Vec3(0.f, 0.5f, 0.f), Vec3(1.f), 0.5f);
        scene.add<ConstantForce>(light.object()).force = Vec3(0.f, c.upward, 0.f);
        scene.engine.flushCreations();
        scene.runFor(2.f);
        if (c.rises) {
            EXPECT_GT(light.node().position().y, 1.5f);
        } else {
            EXPECT_NEAR(light.node().position().y, 0.5f, 0.02f);
        }
    }
}

TEST(RigidBodyTest, PushThroughTheCentreOfMassDoesNotTurnTheBody) {
    struct Case {
        const char* reason;
        bool setCentre;
        bool throughCentre;
        bool turns;
    };
    // Two equal boxes centred at x = 0 and x = 1 have their volume centre at 0.5. A push at the
    // node origin is therefore 0.5 m off that centre, or 0.3 m off the one set by hand.
    const std::vector<Case> cases = {
        {"push at the set centre of mass", true, true, false},
        {"push at the node origin, centre moved away", true, false, true},
        {"push at the volume centre of two boxes", false, true, false},
        {"push at the node origin, volume centre elsewhere", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        PhysicsTestScene scene;
        GameObject& bar = scene.object("bar");
        RigidBody& body = scene.add<RigidBody>(bar);
        body.useGravity = false;
        scene.add<BoxCollider>(bar).size = Vec3(1.f, 0.2f, 0.2f);
        GameObject& end = scene.object("end", &bar);
        end.node().setLocalPosition(Vec3(1.f, 0.f, 0.f));
        scene.add<BoxCollider>(end).size = Vec3(1.f, 0.2f, 0.2f);
        scene.engine.flushCreations();
        if (c.setCentre) {
            body.setCenterOfMass(Vec3(-0.3f, 0.f, 0.f));
            EXPECT_EQ(body.centerOfMass(), Vec3(-0.3f, 0.f, 0.f));
        } else {
            EXPECT_NEAR(body.worldCenterOfMass().x, 0.5f, 1e-5f) << "between the two boxes";
        }
        const Vec3 at = c.throughCentre ? body.worldCenterOfMass() : bar.node().position();
        body.addImpulseAtPosition(Vec3(0.f, 1.f, 0.f), at);
        scene.steps(10);
        const float spin = glm::length(body.angularVelocity());
        if (c.turns) {
            EXPECT_GT(spin, 0.1f);
        } else {
            EXPECT_LT(spin, 1e-4f);
        }
        EXPECT_GT(body.velocity().y, 0.f);
    }
}

TEST(RigidBodyTest, FrozenRotationKeepsAnOffCentrePushFromTurningTheBody) {
    for (const bool frozen : {false, true}) {
        SCOPED_TRACE(frozen ? "frozen" : "free");
        PhysicsTestScene scene;
        RigidBody& body = scene.box("box", Vec3(0.f), Vec3(1.f), 1.f);
        body.useGravity = false;
        body.setFreezeRotation(frozen);
        body.addImpulseAtPosition(Vec3(0.f, 0.f, 2.f), Vec3(0.5f, 0.f, 0.f));
        scene.steps(20);
        // `w` is the cosine of half the angle turned, so this is 0 for no turn. The absolute value
        // is needed because a quaternion and its negative are the same rotation.
        const float turned = 1.f - std::abs(body.node().rotation().w);
        if (frozen) {
            EXPECT_EQ(body.node().rotation(), identityRotation());
        } else {
            EXPECT_GT(turned, 1e-3f);
        }
        EXPECT_NEAR(body.velocity().z, 2.f, 1e-4f) << "the push still moves it";
    }
}

TEST(RigidBodyTest, DragSlowsTheBodyByTheFactorItsUnitsPromise) {
    PhysicsTestScene scene;
    RigidBody& plain = scene.box("plain", Vec3(0.f), Vec3(1.f), 1.f);
    RigidBody& dragged = scene.box("dragged", Vec3(0.f, 0.f, 5.f), Vec3(1.f), 1.f);
    for (RigidBody* body : {&plain, &dragged}) {
        body->useGravity = false;
        body->setVelocity(Vec3(10.f, 0.f, 0.f));
    }
    dragged.drag = 2.f;
    scene.runFor(1.f);
    EXPECT_NEAR(plain.speed(), 10.f, 1e-4f);
    // A drag of 2 per second leaves 10 * exp(-2) = 1.353 m/s after 1 s. Scaling by 1 - 2 * 0.02 in
    // each of 50 steps would give 1.299, just outside the tolerance.
    EXPECT_NEAR(dragged.speed(), 10.f * std::exp(-2.f), 0.05f);
}

TEST(RigidBodyTest, EnablingAChildColliderJoinsTheCompoundAndLiftsTheBody) {
    PhysicsTestScene scene;
    scene.ground();
    RigidBody& truck = scene.box("truck", Vec3(0.f, 0.5f, 0.f), Vec3(1.f), 10.f);
    GameObject& foot = scene.object("foot", &truck.object());
    foot.node().setLocalPosition(Vec3(0.f, -1.f, 0.f));
    BoxCollider& footBox = scene.add<BoxCollider>(foot);
    footBox.setEnabled(false);
    scene.engine.flushCreations();
    scene.runFor(1.f);
    EXPECT_NEAR(truck.node().position().y, 0.5f, 0.02f) << "disabled: not part of the body";

    footBox.setEnabled(true);
    // The enabled foot reaches 1.5 m below the truck's node. Raising the truck to 2 first puts the
    // foot's bottom at 0.5, clear of the ground, so the truck drops onto it.
    truck.node().setPosition(Vec3(0.f, 2.f, 0.f));
    scene.runFor(3.f);
    EXPECT_NEAR(truck.node().position().y, 1.5f, 0.02f) << "stands on its foot";
    EXPECT_NEAR(foot.node().position().y, 0.5f, 0.02f);

    // The foot's bottom is now 2 m below the truck's node and starts 0.5 m inside the ground, so
    // the contact has to push the whole body up.
    foot.node().setLocalPosition(Vec3(0.f, -1.5f, 0.f)); // an outrigger pushed further down
    scene.runFor(2.f);
    EXPECT_NEAR(truck.node().position().y, 2.f, 0.02f) << "the moved foot lifts the body";

    footBox.setEnabled(false);
    scene.runFor(2.f);
    EXPECT_NEAR(truck.node().position().y, 0.5f, 0.02f) << "falls back at once";
}

TEST(RigidBodyTest, NodeMovedByGameCodeTeleportsTheBodyAndKeepsItsMotion) {
    PhysicsTestScene scene;
    RigidBody& body = scene.box("box", Vec3(0.f, 100.f, 0.f));
    scene.runFor(1.f);
    const float fallSpeed = body.velocity().y;
    body.node().setPosition(Vec3(20.f, 50.f, 0.f));
    scene.steps(1);
    EXPECT_NEAR(body.node().position().x, 20.f, 1e-5f);
    // The step adds gravity to the speed first and then moves by the new speed. At about -9.8 m/s
    // that gives y = 49.8; had the teleport cleared the speed, y would be about 49.996.
    EXPECT_NEAR(body.node().position().y, 50.f + (fallSpeed - 9.81f * 0.02f) * 0.02f, 1e-3f);
    EXPECT_LT(body.velocity().y, fallSpeed);

    body.movePosition(Vec3(0.f, 10.f, 0.f));
    scene.steps(1);
    EXPECT_NEAR(body.node().position().y, 10.f + body.velocity().y * 0.02f, 1e-3f)
        << "movePosition places a dynamic body, which goes on falling";
}

} // namespace
} // namespace eng::test

namespace eng::test {
namespace {

TEST(RigidBodyTest, KinematicPlatformOnAMovingParentCarriesWhatRestsOnIt) {
    PhysicsTestScene scene;
    scene.ground();
    GameObject& lorry = scene.object("lorry"); // moved by game code, no body of its own
    lorry.node().setPosition(Vec3(0.f, 2.f, 0.f));
    GameObject& deck = scene.object("deck", &lorry);
    RigidBody& deckBody = scene.add<RigidBody>(deck);
    deckBody.setKinematic(true);
    scene.add<BoxCollider>(deck).size = Vec3(4.f, 0.2f, 4.f);
    // The deck's top is at 2 + 0.1, so the 1 m crate starts at 2.6, just resting on it.
    RigidBody& crate = scene.box("crate", Vec3(0.f, 2.6f, 0.f), Vec3(1.f), 10.f);
    scene.runFor(1.f);
    for (int i = 1; i <= 100; ++i) {
        // The deck gets no movePosition() call: its velocity has to come from the parent's motion,
        // 0.01 m per 0.02 s step. Without that velocity, friction would have nothing to carry the
        // crate with.
        lorry.node().setPosition(Vec3(0.01f * static_cast<float>(i), 2.f, 0.f)); // 0.5 m/s
        scene.steps(1);
    }
    EXPECT_NEAR(deckBody.velocity().x, 0.5f, 1e-3f);
    EXPECT_NEAR(crate.velocity().x, 0.5f, 0.01f) << "carried at the deck's speed";
    EXPECT_GT(crate.node().position().x, 0.9f) << "after slipping while the deck set off";
    EXPECT_NEAR(deck.node().position().x, 1.f, 1e-5f) << "the deck stays on its parent";

    lorry.node().setPosition(Vec3(20.f, 2.f, 0.f)); // a jump: teleported, no velocity
    scene.steps(1);
    // Taken as motion, 19 m in one step would be 950 m/s, enough to fling whatever touches the
    // deck.
    EXPECT_EQ(deckBody.velocity(), Vec3(0.f));
    EXPECT_NEAR(deckBody.position().x, 20.f, 1e-5f);
}

} // namespace
} // namespace eng::test
