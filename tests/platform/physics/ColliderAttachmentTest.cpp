#include "PhysicsTestScene.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <vector>

namespace eng::test {
namespace {

// Each collider of a freshly built scene joins the nearest body above it whichever of the two
// was added first, stands alone when there is none, and finds its place again when a body
// leaves or comes back.
TEST(ColliderAttachmentTest, EveryColliderOfABuiltSceneJoinsTheNearestBody) {
    PhysicsTestScene scene;
    scene.ground();
    constexpr int kCrates = 40;
    struct Crate {
        RigidBody* body;
        Collider* own; // on the crate's node
        Collider* lid; // on a child node
        RigidBody* handle; // a body nested two levels down
        Collider* grip; // on the nested body's node
        Collider* zone; // a trigger on the crate, carried by it
    };
    std::vector<Crate> crates;
    for (int i = 0; i < kCrates; ++i) {
        GameObject& crate = scene.object("crate");
        crate.node().setPosition(Vec3(-30.f + 1.5f * i, 0.5f, 0.f));
        Crate made{};
        if (i % 2 == 0) { // body first, as most builders do; else the colliders first
            made.body = &scene.add<RigidBody>(crate);
        }
        made.own = &scene.add<BoxCollider>(crate);
        GameObject& lid = scene.object("lid", &crate);
        lid.node().setLocalPosition(Vec3(0.f, 0.6f, 0.f));
        auto& lidBox = scene.add<BoxCollider>(lid);
        lidBox.size = Vec3(1.f, 0.2f, 1.f);
        made.lid = &lidBox;
        GameObject& handle = scene.object("handle", &lid);
        handle.node().setLocalPosition(Vec3(0.f, 0.3f, 0.f));
        made.grip = &scene.add<BoxCollider>(handle);
        static_cast<BoxCollider*>(made.grip)->size = Vec3(0.2f);
        made.handle = &scene.add<RigidBody>(handle);
        auto& zone = scene.add<BoxCollider>(crate);
        zone.isTrigger = true;
        zone.size = Vec3(1.5f);
        made.zone = &zone;
        if (made.body == nullptr) {
            made.body = &scene.add<RigidBody>(crate);
        }
        crates.push_back(made);
    }
    scene.engine.flushCreations();

    const auto expectPlaced = [&] {
        for (const Crate& crate : crates) {
            EXPECT_EQ(crate.own->attachedBody(), crate.body);
            EXPECT_EQ(crate.lid->attachedBody(), crate.body);
            EXPECT_EQ(crate.zone->attachedBody(), crate.body);
            EXPECT_EQ(crate.grip->attachedBody(), crate.handle) << "the nearer body";
        }
    };
    const auto expectAllInWorld = [&] {
        for (const Crate& crate : crates) {
            for (const Collider* collider : {crate.own, crate.lid, crate.grip, crate.zone}) {
                EXPECT_TRUE(collider->inWorld());
            }
        }
    };
    // Bullet objects: the ground, per crate its two bodies and its trigger; static colliders
    // of their own while the crates' bodies are out.
    const auto bulletObjects = [&] { return scene.world.bullet().getNumCollisionObjects(); };
    expectPlaced();
    expectAllInWorld();
    EXPECT_EQ(bulletObjects(), 1 + 3 * kCrates);

    for (const Crate& crate : crates) {
        crate.body->setEnabled(false);
    }
    expectAllInWorld();
    EXPECT_EQ(bulletObjects(), 1 + 4 * kCrates) << "own and lid stand alone, the zone too";

    for (const Crate& crate : crates) {
        crate.body->setEnabled(true);
    }
    expectPlaced();
    EXPECT_EQ(bulletObjects(), 1 + 3 * kCrates);
    scene.steps(50);
    for (const Crate& crate : crates) {
        EXPECT_NEAR(crate.body->position().y, 0.5f, 0.02f) << "one body, resting on the ground";
    }
}

} // namespace
} // namespace eng::test
