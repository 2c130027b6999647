/*
 * Checks which wheels a physics world lists and which body each wheel counts towards. Two scenes
 * side by side show that worlds do not share wheels, and one scene whose hierarchy and bodies
 * change shows wheels moving from body to body. Counts are read after a frame has run, since a
 * wheel looks up its body again at the next step.
 */
#include "WheelTestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace eng::test {
namespace {

bool holds(const PhysicsWorld& world, const WheelCollider* wheel) {
    const auto wheels = world.wheels();
    return std::find(wheels.begin(), wheels.end(), wheel) != wheels.end();
}

TEST(WheelRegistryTest, EachWorldKnowsOnlyItsOwnWheels) {
    WheelTestScene first;
    // Held by pointer so that it can be destroyed in mid-test; secondWorld must not be used after
    // that.
    auto second = std::make_unique<WheelTestScene>();
    const PhysicsWorld& firstWorld = PhysicsWorld::of(first.engine);
    const PhysicsWorld& secondWorld = PhysicsWorld::of(second->engine);
    first.settle(1.f);
    second->settle(1.f);
    ASSERT_EQ(firstWorld.wheels().size(), 4u);
    ASSERT_EQ(secondWorld.wheels().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(holds(firstWorld, first.wheels[i]));
        EXPECT_FALSE(holds(firstWorld, second->wheels[i]));
        EXPECT_TRUE(holds(secondWorld, second->wheels[i]));
    }
    EXPECT_EQ(firstWorld.wheelCountOn(*first.body), 4);
    EXPECT_EQ(firstWorld.wheelCountOn(*second->body), 0);

    second.reset(); // the other engine goes; this one's wheels carry on
    first.settle(2.f);
    EXPECT_EQ(firstWorld.wheels().size(), 4u);
    EXPECT_NEAR(first.position().y, WheelTestScene::kRestHeight, 1e-3f);
}

// The wheels keep the body they push; it is found again when the hierarchy above a wheel or
// the bodies in the world change, at the next step.
TEST(WheelRegistryTest, WheelsFindTheirBodyAgainWhenTheHierarchyOrBodiesChange) {
    WheelTestScene scene;
    const PhysicsWorld& world = PhysicsWorld::of(scene.engine);
    GameObject& cart = scene.object("cart");
    cart.node().setPosition(Vec3(10.f, 0.6f, 0.f));
    RigidBody& cartBody = scene.add<RigidBody>(cart);
    scene.add<BoxCollider>(cart).size = Vec3(1.f, 0.4f, 1.f);
    scene.settle(1.f);

    // The cart stands 10 m away, so being grounded afterwards shows that the wheel now probes from
    // its new place.
    scene.wheels[3]->node().setParent(&cart.node(), false);
    scene.frame();
    EXPECT_EQ(world.wheelCountOn(*scene.body), 3) << "reparented to the cart";
    EXPECT_EQ(world.wheelCountOn(cartBody), 1);
    EXPECT_TRUE(scene.wheels[3]->isGrounded()) << "under the cart now";

    // The new body sits on the wheel's own object and is nearer than the car's, so it takes the
    // wheel over.
    RigidBody& nested = scene.add<RigidBody>(scene.wheels[0]->object());
    scene.frame();
    EXPECT_EQ(world.wheelCountOn(*scene.body), 2) << "a body entered between car and wheel";
    EXPECT_EQ(world.wheelCountOn(nested), 1);

    scene.body->setEnabled(false);
    scene.frame();
    EXPECT_EQ(world.wheelCountOn(*scene.body), 0) << "the car's body left the world";
    EXPECT_FALSE(scene.wheels[1]->isGrounded());
    scene.body->setEnabled(true);
    scene.frame();
    // Only wheels 1 and 2 come back: wheel 0 belongs to the nested body and wheel 3 to the cart.
    EXPECT_EQ(world.wheelCountOn(*scene.body), 2);
    EXPECT_TRUE(scene.wheels[1]->isGrounded());
}

} // namespace
} // namespace eng::test
