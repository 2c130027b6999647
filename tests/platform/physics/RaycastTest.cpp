/*
 * Checks ray queries on the physics world: which collider is struck first, where, at what angle
 * and distance, and how exact those numbers stay. The first test runs a table of rays through one
 * RayScene that no case changes; the other two each build a plain PhysicsTestScene. Each test
 * makes its bodies first, runs at least one physics step and only then casts rays, reading the
 * result from the RaycastHit that the call fills.
 */
#include "PhysicsTestScene.h"

#include "platform/physics/RaycastHit.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace eng::test {
namespace {

// Ground (top at 0), a 1 m crate resting at x = 0, a trigger zone above x = 3 and a compound
// body at x = 6: a box with a sphere child on top.
class RayScene : public PhysicsTestScene {
  public:
    RayScene() {
        groundBox = ground().getComponent<BoxCollider>();
        crate = &box("crate", Vec3(0.f, 0.5f, 0.f));
        zoneBox = &zone("zone", Vec3(3.f, 1.f, 0.f), Vec3(2.f));
        compound = &box("compound", Vec3(6.f, 0.5f, 0.f));
        GameObject& top = object("top", &compound->object());
        // The ball's centre ends up at 0.5 + 1 = 1.5, so with radius 0.5 it touches the box's top
        // at y = 1 and reaches y = 2, where the compound case expects its hit.
        top.node().setLocalPosition(Vec3(0.f, 1.f, 0.f));
        topBall = &add<SphereCollider>(top);
        topBall->radius = 0.5f;
        engine.flushCreations();
        steps(1);
    }
    BoxCollider* groundBox = nullptr;
    RigidBody* crate = nullptr;
    BoxCollider* zoneBox = nullptr;
    RigidBody* compound = nullptr;
    SphereCollider* topBall = nullptr;
};

TEST(RaycastTest, ClosestHitReportsPointNormalDistanceAndWhatWasHit) {
    RayScene scene;
    // The last four fields are compared only when `hits` is true, so the misses leave them empty.
    // A null `body` on a hit stands for a collider without a RigidBody, such as the ground.
    struct Case {
        const char* reason;
        Vec3 origin;
        Vec3 direction;
        float maxDistance;
        const RigidBody* ignore;
        bool hits;
        Vec3 point;
        Vec3 normal;
        Collider* collider;
        RigidBody* body;
    };
    Collider* crateBox = scene.crate->object().getComponent<BoxCollider>();
    // Directions need not be unit length: the crate case uses (0, -2, 0) from y = 5 to y = 1 and
    // still expects a distance of 4, not 2. The short ray stops at 5 - 4.9 = 0.1 m above the
    // ground.
    const std::vector<Case> cases = {
        {"down onto the static ground", Vec3(-3.f, 5.f, 1.f), Vec3(0, -1, 0), 100.f, nullptr, true,
         Vec3(-3.f, 0.f, 1.f), Vec3(0, 1, 0), scene.groundBox, nullptr},
        {"down onto the crate's top", Vec3(0.2f, 5.f, 0.f), Vec3(0, -2, 0), 100.f, nullptr, true,
         Vec3(0.2f, 1.f, 0.f), Vec3(0, 1, 0), crateBox, scene.crate},
        {"sideways into the crate", Vec3(-5.f, 0.5f, 0.f), Vec3(1, 0, 0), 100.f, nullptr, true,
         Vec3(-0.5f, 0.5f, 0.f), Vec3(-1, 0, 0), crateBox, scene.crate},
        {"through the trigger zone to the ground", Vec3(3.f, 5.f, 0.f), Vec3(0, -1, 0), 100.f,
         nullptr, true, Vec3(3.f, 0.f, 0.f), Vec3(0, 1, 0), scene.groundBox, nullptr},
        {"past the ignored crate to the ground", Vec3(0.f, 5.f, 0.3f), Vec3(0, -1, 0), 100.f,
         scene.crate, true, Vec3(0.f, 0.f, 0.3f), Vec3(0, 1, 0), scene.groundBox, nullptr},
        {"onto the child sphere of a compound body", Vec3(6.f, 5.f, 0.f), Vec3(0, -1, 0), 100.f,
         nullptr, true, Vec3(6.f, 2.f, 0.f), Vec3(0, 1, 0), scene.topBall, scene.compound},
        {"from inside the crate: Bullet does not see the box", Vec3(0.f, 0.5f, 0.f), Vec3(0, -1, 0),
         100.f, nullptr, true, Vec3(0.f, 0.f, 0.f), Vec3(0, 1, 0), scene.groundBox, nullptr},
        {"too short to reach",
         Vec3(-3.f, 5.f, 0.f),
         Vec3(0, -1, 0),
         4.9f,
         nullptr,
         false,
         {},
         {},
         nullptr,
         nullptr},
        {"pointing up into nothing",
         Vec3(-3.f, 5.f, 0.f),
         Vec3(0, 1, 0),
         100.f,
         nullptr,
         false,
         {},
         {},
         nullptr,
         nullptr},
        {"no direction",
         Vec3(-3.f, 5.f, 0.f),
         Vec3(0.f),
         100.f,
         nullptr,
         false,
         {},
         {},
         nullptr,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        RaycastHit hit;
        const bool found = scene.world.raycast(c.origin, c.direction, c.maxDistance, hit, c.ignore);
        ASSERT_EQ(found, c.hits);
        if (!c.hits) {
            continue;
        }
        EXPECT_NEAR(glm::distance(hit.point, c.point), 0.f, 2e-3f);
        EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0.f, 1e-3f);
        EXPECT_NEAR(hit.distance, glm::distance(c.origin, hit.point), 1e-3f);
        EXPECT_EQ(hit.collider, c.collider);
        EXPECT_EQ(hit.body, c.body);
    }
}

TEST(RaycastTest, HitsOnALargeGroundBoxAreExact) {
    PhysicsTestScene scene;
    scene.ground(Vec3(400.f, 1.f, 400.f));
    scene.steps(1);
    float worstHeight = 0.f;
    float worstTilt = 0.f;
    for (int i = 0; i < 200; ++i) {
        // The origins run diagonally from (-150, 90) to about (122.6, -91.1) in x and z, well
        // inside the 200 m half size. From 0.85 m up, the 2 m ray reaches y = -1.15, so each one
        // must cross the top.
        const Vec3 origin(-150.f + 1.37f * i, 0.85f, 90.f - 0.91f * i);
        RaycastHit hit;
        ASSERT_TRUE(scene.world.raycast(origin, Vec3(0, -1, 0), 2.f, hit));
        worstHeight = std::max(worstHeight, std::abs(hit.point.y));
        // A unit normal pointing straight up gives 0 here; the limit of 1e-6 allows a tilt of
        // about 0.0014 rad.
        worstTilt = std::max(worstTilt, 1.f - hit.normal.y);
    }
    EXPECT_LT(worstHeight, 1e-4f) << "Bullet alone is off by up to 1.6 cm here";
    EXPECT_LT(worstTilt, 1e-6f);
}

TEST(RaycastTest, RaysSeeBodiesWhereTheSimulationPutThem) {
    PhysicsTestScene scene;
    scene.ground();
    RigidBody& falling = scene.box("falling", Vec3(0.f, 10.f, 0.f));
    scene.runFor(0.5f);
    RaycastHit hit;
    ASSERT_TRUE(scene.world.raycast(Vec3(0.f, 20.f, 0.f), Vec3(0, -1, 0), 50.f, hit));
    EXPECT_EQ(hit.body, &falling);
    EXPECT_NEAR(hit.point.y, falling.node().position().y + 0.5f, 2e-3f);

    falling.object().getComponent<BoxCollider>()->setEnabled(false);
    // No step runs between disabling the collider and this ray, so the change must show without
    // one. The ray then goes on to the ground, which has no body.
    ASSERT_TRUE(scene.world.raycast(Vec3(0.f, 20.f, 0.f), Vec3(0, -1, 0), 50.f, hit));
    EXPECT_EQ(hit.body, nullptr) << "a disabled collider is gone at once";
}

} // namespace
} // namespace eng::test
