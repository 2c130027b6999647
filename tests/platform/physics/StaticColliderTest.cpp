#include "PhysicsTestScene.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <functional>

namespace eng::test {
namespace {

// Static colliders sleep, so Bullet skips the contacts of bodies resting on them; a body
// that falls onto one still lands.
TEST(StaticColliderTest, StaticsSleepAndABodyDroppedOnThemLands) {
    PhysicsTestScene scene;
    scene.ground();
    RigidBody& crate = scene.box("crate", Vec3(0.f, 3.f, 0.f));
    scene.steps(150);
    EXPECT_NEAR(crate.position().y, 0.5f, 0.02f);
    EXPECT_TRUE(crate.isSleeping());
    const btCollisionObjectArray& objects = scene.world.bullet().getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        if (objects[i]->isStaticObject()) {
            EXPECT_EQ(objects[i]->getActivationState(), ISLAND_SLEEPING);
        }
    }
}

// A crate asleep on a static slab 2 m up (the ground lies below) follows what is done to the
// slab: it must not float where the slab was.
TEST(StaticColliderTest, MovingOrRemovingAStaticWakesWhatRestsOnIt) {
    struct Case {
        const char* why;
        std::function<void(PhysicsTestScene&, GameObject& slab)> change;
        float surface; // the height the crate comes to rest on
    };
    const Case cases[] = {
        {"slab lowered by 1 m",
         [](PhysicsTestScene&, GameObject& slab) {
             slab.node().setPosition(slab.node().position() - Vec3(0.f, 1.f, 0.f));
         },
         1.f},
        {"slab moved away sideways",
         [](PhysicsTestScene&, GameObject& slab) {
             slab.node().setPosition(Vec3(20.f, 1.75f, 0.f));
         },
         0.f},
        {"slab collider disabled",
         [](PhysicsTestScene&, GameObject& slab) {
             slab.getComponent<BoxCollider>()->setEnabled(false);
         },
         0.f},
        {"slab destroyed",
         [](PhysicsTestScene& scene, GameObject& slab) { scene.engine.destroy(&slab); }, 0.f},
        {"slab made thinner",
         [](PhysicsTestScene&, GameObject& slab) {
             slab.getComponent<BoxCollider>()->size = Vec3(4.f, 0.1f, 4.f);
         },
         1.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PhysicsTestScene scene;
        scene.ground();
        GameObject& slab = scene.object("slab");
        slab.node().setPosition(Vec3(0.f, 1.75f, 0.f)); // top at 2 m
        scene.add<BoxCollider>(slab).size = Vec3(4.f, 0.5f, 4.f);
        RigidBody& crate = scene.box("crate", Vec3(0.f, 2.5f, 0.f));
        scene.steps(150);
        ASSERT_TRUE(crate.isSleeping());
        ASSERT_NEAR(crate.position().y, 2.5f, 0.02f);

        c.change(scene, slab);
        scene.steps(150);
        EXPECT_NEAR(crate.position().y, c.surface + 0.5f, 0.03f);
    }
}

} // namespace
} // namespace eng::test
