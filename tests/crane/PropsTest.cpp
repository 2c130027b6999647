/*
 * Exercises game::Props, which fastens a cargo to a crane hook with a FixedJoint and draws the
 * slings with a LineRenderer. The fixture cases hand trigger contacts straight to Props, then
 * attach and release through the capture key or through bagla() and kes(). Results are read back
 * from the joint count, the line, the icon and button, and cargoCapture_Bool, which is true while
 * the cargo is free and false while it is attached. The last test builds its own scene and leaves
 * contacts, lifting and falling to the physics world.
 */
#include "crane/Props.h"

#include "keys/KeyController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Material.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using eng::KeyCode;
using eng::Vec3;

// A cargo item on the ground with its four sling points, a hook hanging above it, the hook
// icon and the attach button (both hidden), and the key record with C as the capture key.
// Trigger contacts are handed to the cargo as its trigger would (enter()/leave()).
class PropsTest : public ::testing::Test {
  protected:
    PropsTest() {
        keys.cargoCapture = KeyCode::C;

        hook.setTag("Hook");
        hook.node().setPosition(Vec3(0.f, 3.f, 0.f));
        hookBody.setKinematic(true);
        hookCollider.size = Vec3(0.3f);
        hookPoint.node().setLocalPosition(Vec3(0.f, -0.2f, 0.f));

        cargo.node().setPosition(Vec3(0.f, 0.5f, 0.f));
        cargoBody.useGravity = false; // stays put: these tests hand over the contacts
        cargoTrigger.isTrigger = true;
        // The trigger is centred on the cargo at y 0.5 and 3 high, so it ends at y 2. The hook's
        // box starts at 3 - 0.15 = 2.85, so the physics world has no contact of its own to report
        // and enter()/leave() stay the only source.
        cargoTrigger.size = Vec3(2.f, 3.f, 2.f);
        const Vec3 corners[4] = {
            {-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}};
        for (int i = 0; i < 4; ++i) {
            // Index i here is pointCargo(i + 1) in Props; the sling checks rely on that order.
            cargoPoints[i] = &scene.object("pointCargo", &cargo);
            cargoPoints[i]->node().setLocalPosition(corners[i]);
        }

        // Far outside the cargo's trigger, for the same reason as the hook's height.
        other.node().setPosition(Vec3(50.f, 0.f, 0.f));
        icon.setEnabled(false);
        button.setActive(false);
        material->name = "sling";

        props.keyControllerScript = &keys;
        props.imageHook = &icon;
        props.hookCraneR = &hookBody;
        props.pointHook = &slingCarrier;
        props.pointHookCargo = &hookPoint.node();
        props.pointCargo1 = &cargoPoints[0]->node();
        props.pointCargo2 = &cargoPoints[1]->node();
        props.pointCargo3 = &cargoPoints[2]->node();
        props.pointCargo4 = &cargoPoints[3]->node();
        props.matLineRen = material;
        props.butonac = &button;
        // Runs one frame only after every reference is wired, so each test starts with a Props
        // that has already been through a frame.
        scene.frame();
    }

    void enter(eng::Collider& other) { props.onTriggerEnter(other); }
    void leave(eng::Collider& other) { props.onTriggerLeave(other); }
    // The key goes down in one frame and is up again in the next, so taps never merge.
    void tapCapture() {
        scene.tap(KeyCode::C);
        scene.frames(2);
    }
    // Collects every joint rather than asking for one, so a duplicate left by a second attach
    // shows up in the count.
    int jointCount() {
        std::vector<eng::FixedJoint*> joints;
        cargo.getComponents(joints);
        return static_cast<int>(joints.size());
    }
    eng::FixedJoint* joint() { return cargo.getComponent<eng::FixedJoint>(); }
    eng::LineRenderer* sling() { return slingCarrier.getComponent<eng::LineRenderer>(); }
    // Not the opposite of reachHidden(): if only one of icon and button is visible, both helpers
    // return false, so a half-done update fails either check.
    bool reachShown() { return icon.enabled() && button.activeSelf(); }
    bool reachHidden() { return !icon.enabled() && !button.activeSelf(); }

    // Members are initialised in declaration order, so the scene must come first, and hook and
    // cargo must precede the components and children built on them.
    eng::test::SceneFixture scene;
    game::KeyController& keys = scene.addObjectWith<game::KeyController>("keys");
    eng::GameObject& hook = scene.object("hook");
    eng::RigidBody& hookBody = scene.add<eng::RigidBody>(hook);
    eng::BoxCollider& hookCollider = scene.add<eng::BoxCollider>(hook);
    eng::GameObject& hookPoint = scene.object("pointHookCargo", &hook);
    eng::GameObject& slingCarrier = scene.object("pointHook", &hook);
    eng::GameObject& cargo = scene.object("cargo");
    eng::RigidBody& cargoBody = scene.add<eng::RigidBody>(cargo);
    eng::BoxCollider& cargoTrigger = scene.add<eng::BoxCollider>(cargo);
    eng::GameObject* cargoPoints[4] = {};
    eng::Image& icon = scene.addObjectWith<eng::Image>("imageHook");
    eng::GameObject& button = scene.object("butonac");
    eng::GameObject& other = scene.object("other");
    eng::BoxCollider& otherCollider = scene.add<eng::BoxCollider>(other);
    std::shared_ptr<eng::Material> material = std::make_shared<eng::Material>();
    game::Props& props = scene.add<game::Props>(cargo);
};

TEST_F(PropsTest, OnlyTheHookShowsAndHidesTheIconAndTheButton) {
    // The lower-case "hook" shows that the tag comparison is case-sensitive.
    const std::vector<const char*> ignored = {"Cargo", "Untagged", "hook"};
    for (const char* tag : ignored) {
        SCOPED_TRACE(tag);
        other.setTag(tag);
        enter(otherCollider);
        EXPECT_TRUE(reachHidden());
    }

    enter(hookCollider);
    EXPECT_TRUE(reachShown());
    other.setTag("Untagged");
    leave(otherCollider);
    EXPECT_TRUE(reachShown()) << "another collider leaving changes nothing";
    leave(hookCollider);
    EXPECT_TRUE(reachHidden());
}

TEST_F(PropsTest, CargoDestroyedWhileTheHookIsInReachHidesTheIconAndTheButton) {
    enter(hookCollider);
    ASSERT_TRUE(reachShown());
    // Props lives on the cargo and goes with it, so props, cargoBody and cargoTrigger must not be
    // used after this. The icon and button sit on objects of their own and can still be read.
    scene.engine.destroy(&cargo);
    scene.frame();
    EXPECT_TRUE(reachHidden()) << "no stale icon or button for a cargo that is gone";
}

TEST_F(PropsTest, CargoDisabledOutOfReachLeavesTheIconAlone) {
    enter(hookCollider);
    leave(hookCollider);
    icon.setEnabled(true); // shown by another cargo in reach
    // Several cargos can share one icon, so disabling this one may hide it only if the hook was in
    // its own reach.
    props.setEnabled(false);
    EXPECT_TRUE(icon.enabled());
}

TEST_F(PropsTest, CaptureKeyAttachesAndReleasesAlternatelyWhileTheHookIsInReach) {
    enter(hookCollider);

    tapCapture();
    // Fatal on failure, because the next line dereferences joint().
    ASSERT_EQ(jointCount(), 1);
    EXPECT_EQ(joint()->connectedBody, &hookBody);
    EXPECT_FALSE(props.cargoCapture_Bool);
    EXPECT_TRUE(reachHidden()) << "attached: icon and button hidden";

    tapCapture();
    EXPECT_EQ(jointCount(), 0);
    EXPECT_TRUE(props.cargoCapture_Bool);
    EXPECT_TRUE(reachHidden()) << "released: they stay hidden until the hook enters again";

    tapCapture();
    EXPECT_EQ(jointCount(), 1) << "still in reach: the next press attaches again";
    EXPECT_FALSE(props.cargoCapture_Bool);
}

TEST_F(PropsTest, CaptureKeyDoesNothingOutOfReachFreeOrAttached) {
    tapCapture();
    EXPECT_EQ(jointCount(), 0);
    EXPECT_TRUE(props.cargoCapture_Bool);

    props.bagla(); // the on-screen button needs no reach
    // Entering and then leaving shows that reach is really cleared, not just never set; the joint
    // made by bagla() has to survive both contacts and the key press.
    enter(hookCollider);
    leave(hookCollider);
    scene.frame();
    tapCapture();
    EXPECT_EQ(jointCount(), 1);
    EXPECT_FALSE(props.cargoCapture_Bool);
}

TEST_F(PropsTest, ButtonsKeepAtMostOneJoint) {
    props.bagla();
    props.bagla();
    scene.frame();
    EXPECT_EQ(jointCount(), 1);

    props.kes();
    props.kes();
    scene.frame();
    EXPECT_EQ(jointCount(), 0);
    EXPECT_EQ(sling(), nullptr);
    EXPECT_TRUE(props.cargoCapture_Bool);

    // Release and attach again within one frame: the new joint outlives the old one's removal.
    props.bagla();
    scene.frame();
    // No frame runs between release and attach, so the count and the line are checked only once
    // that frame has dealt with both.
    props.kes();
    props.bagla();
    scene.frame();
    ASSERT_EQ(jointCount(), 1);
    EXPECT_EQ(joint()->connectedBody, &hookBody);
    EXPECT_NE(sling(), nullptr);
}

TEST_F(PropsTest, HookEnteringAnAttachedCargoShowsTheIconAndButtonAgain) {
    props.bagla();
    EXPECT_TRUE(reachHidden());
    enter(hookCollider);
    EXPECT_TRUE(reachShown());
    tapCapture();
    EXPECT_EQ(jointCount(), 0) << "in reach and attached: the key releases";
}

TEST_F(PropsTest, SlingsFollowHookAndCargoWhileAttachedAndVanishOnRelease) {
    EXPECT_EQ(sling(), nullptr);
    props.bagla();
    scene.frame();

    auto expectSlings = [&] {
        eng::LineRenderer* line = sling();
        ASSERT_NE(line, nullptr);
        // Four slings take two positions each: 2 * i is the hook point and 2 * i + 1 the cargo
        // point, so the third sling (i = 2) uses 4 and 5. Going back to the hook point between
        // cargo points lets a single line draw all four.
        ASSERT_EQ(line->positionCount(), 8);
        // Read on each call, so the second call compares against the moved hook.
        const Vec3 top = hookPoint.node().position();
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE("sling " + std::to_string(i + 1));
            EXPECT_EQ(line->getPosition(2 * i), top);
            EXPECT_EQ(line->getPosition(2 * i + 1), cargoPoints[i]->node().position());
        }
        EXPECT_FLOAT_EQ(line->startWidth, 0.015f);
        EXPECT_FLOAT_EQ(line->endWidth, 0.015f);
        EXPECT_EQ(line->material, material);
    };
    expectSlings();

    hook.node().setPosition(Vec3(1.f, 4.f, 2.f));
    // Moves one cargo point on its own, so the line must follow each point and not just the cargo
    // as a whole.
    cargoPoints[2]->node().setLocalPosition(Vec3(-0.7f, 0.2f, 0.9f));
    scene.frame();
    expectSlings();

    props.kes();
    scene.frame();
    EXPECT_EQ(sling(), nullptr);
    // A further frame shows that the per-frame work does not bring the line back.
    scene.frame();
    EXPECT_EQ(sling(), nullptr) << "no slings are drawn for a free cargo";
}

} // namespace

namespace {

// The whole pick-up through the physics world: the hook is lowered into the cargo's trigger,
// the key attaches the cargo, the raised hook carries it, and the key sets it down again.
TEST(PropsPhysicsTest, HookPicksUpCarriesAndSetsDownTheCargo) {
    eng::test::SceneFixture scene;
    auto& keys = scene.addObjectWith<game::KeyController>("keys");
    keys.cargoCapture = KeyCode::C;

    eng::GameObject& ground = scene.object("ground");
    ground.node().setPosition(Vec3(0.f, -0.5f, 0.f));
    // The ground's top is at -0.5 + 0.5 = 0, so the 1-high solid box rests with its centre at y
    // 0.5.
    scene.add<eng::BoxCollider>(ground).size = Vec3(20.f, 1.f, 20.f);

    eng::GameObject& cargo = scene.object("cargo");
    cargo.node().setPosition(Vec3(0.f, 0.5f, 0.f));
    auto& cargoBody = scene.add<eng::RigidBody>(cargo);
    cargoBody.mass = 50.f;
    auto& reach = scene.add<eng::BoxCollider>(cargo);
    reach.isTrigger = true;
    reach.size = Vec3(1.2f, 2.f, 1.2f);
    // The trigger cannot hold the cargo up, so a solid box on a child object does.
    scene.add<eng::BoxCollider>(scene.object("cargoSolid", &cargo)).size = Vec3(1.f);

    eng::GameObject& hook = scene.object("hook");
    hook.setTag("Hook");
    hook.node().setPosition(Vec3(0.f, 4.f, 0.f));
    scene.add<eng::RigidBody>(hook).setKinematic(true);
    scene.add<eng::BoxCollider>(hook).size = Vec3(0.2f);

    auto& icon = scene.addObjectWith<eng::Image>("imageHook");
    icon.setEnabled(false);
    auto& props = scene.add<game::Props>(cargo);
    props.keyControllerScript = &keys;
    props.imageHook = &icon;
    props.hookCraneR = hook.getComponent<eng::RigidBody>();
    props.pointHook = &hook;
    props.pointHookCargo = &hook.node();
    // All four slings end at the cargo's own node; butonac and matLineRen keep their defaults
    // here.
    props.pointCargo1 = props.pointCargo2 = props.pointCargo3 = props.pointCargo4 = &cargo.node();
    scene.runFor(0.5f);
    // Measured after settling, so the later heights are compared with where the cargo really
    // rests.
    const float restingY = cargo.node().position().y;
    ASSERT_NEAR(restingY, 0.5f, 0.05f);
    EXPECT_FALSE(icon.enabled());

    // The trigger spans y -0.5 to 1.5 and the solid box ends at 1.0; the hook's box, 1.2 to 1.4,
    // overlaps only the trigger.
    hook.node().setPosition(Vec3(0.f, 1.3f, 0.f)); // into the reach, above the solid box
    scene.frames(3);
    EXPECT_TRUE(icon.enabled()) << "the trigger reported the hook";

    scene.tap(KeyCode::C);
    scene.frame();
    ASSERT_FALSE(props.cargoCapture_Bool);
    // Forty steps of 0.05 raise the hook by 2, from 1.3 to 3.3, in small moves the joint can
    // follow. The trigger rises with the cargo, so the hook stays in reach for the release.
    for (int i = 1; i <= 40; ++i) {
        hook.node().setPosition(Vec3(0.f, 1.3f + 0.05f * static_cast<float>(i), 0.f));
        scene.frame();
    }
    scene.runFor(0.5f);
    EXPECT_NEAR(cargo.node().position().y, restingY + 2.f, 0.1f) << "carried by the hook";

    scene.tap(KeyCode::C);
    scene.frame();
    EXPECT_TRUE(props.cargoCapture_Bool) << "the hook is still in reach: the key releases";
    // A fall of 2 units takes about 0.64 s at 9.81, which leaves time to settle.
    scene.runFor(1.5f);
    EXPECT_NEAR(cargo.node().position().y, restingY, 0.05f) << "set down on the ground";
}

} // namespace
