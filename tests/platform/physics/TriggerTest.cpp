#include "PhysicsTestScene.h"

#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace eng::test {
namespace {

// The log with runs of identical lines folded into "line xN".
std::vector<std::string> folded(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < log.size();) {
        std::size_t j = i;
        while (j < log.size() && log[j] == log[i]) {
            ++j;
        }
        out.push_back(j - i == 1 ? log[i] : log[i] + " x" + std::to_string(j - i));
        i = j;
    }
    return out;
}

std::vector<std::string> linesOf(const std::vector<std::string>& log, std::string_view prefix) {
    std::vector<std::string> out;
    std::copy_if(log.begin(), log.end(), std::back_inserter(out),
                 [&](const std::string& line) { return line.starts_with(prefix); });
    return out;
}

// A 1 m cube zone at the origin and a 0.5 m box visitor tagged "Cargo" that flies through it
// along +X at 5 m/s, without gravity. Both record their events.
class ZoneScene : public PhysicsTestScene {
  public:
    ZoneScene() {
        zoneCollider = &zone("zone", Vec3(0.f), Vec3(1.f));
        zoneCollider->object().setTag("Zone");
        add<TriggerRecorder>(zoneCollider->object(), log);
        visitor = &box("visitor", Vec3(-2.f, 0.f, 0.f), Vec3(0.5f));
        visitor->object().setTag("Cargo");
        visitor->useGravity = false;
        add<TriggerRecorder>(visitor->object(), log);
        engine.flushCreations();
    }
    // Flies the visitor in until it has been inside for a few steps.
    void flyIn() {
        visitor->setVelocity(Vec3(5.f, 0.f, 0.f));
        steps(10); // reaches x = -2 + 1 = -1: still outside
        EXPECT_TRUE(log.empty());
        steps(10);
        visitor->setVelocity(Vec3(0.f));
        steps(3);
    }

    std::vector<std::string> log;
    BoxCollider* zoneCollider = nullptr;
    RigidBody* visitor = nullptr;
};

TEST(TriggerTest, EnterStayAndLeaveArriveInOrderOnBothSides) {
    ZoneScene scene;
    scene.visitor->setVelocity(Vec3(5.f, 0.f, 0.f));
    scene.runFor(1.6f); // from x = -2 to 6: in between -0.75 and 0.75
    const std::vector<std::string> zoneSide = folded(linesOf(scene.log, "zone:"));
    ASSERT_EQ(zoneSide.size(), 3u);
    EXPECT_EQ(zoneSide[0], "zone: enter Cargo");
    EXPECT_TRUE(zoneSide[1].starts_with("zone: stay Cargo x")) << zoneSide[1];
    EXPECT_EQ(zoneSide[2], "zone: leave Cargo");
    const int stays = std::stoi(zoneSide[1].substr(zoneSide[1].find('x') + 1));
    // Inside for 1.5 m at 0.1 m per step: 15 or 16 steps, the first of them the enter.
    EXPECT_GE(stays, 14);
    EXPECT_LE(stays, 15);
    EXPECT_EQ(folded(linesOf(scene.log, "visitor:")),
              (std::vector<std::string>{"visitor: enter Zone",
                                        "visitor: stay Zone x" + std::to_string(stays),
                                        "visitor: leave Zone"}));
    EXPECT_EQ(scene.log.front(), "zone: enter Cargo") << "the trigger's side first";
}

TEST(TriggerTest, OverlapIsExactNotBoundingBoxes) {
    PhysicsTestScene scene;
    std::vector<std::string> log;
    BoxCollider& zone = scene.zone("zone", Vec3(0.f), Vec3(1.f));
    scene.add<TriggerRecorder>(zone.object(), log);
    GameObject& ball = scene.object("ball");
    ball.setTag("Ball");
    // Near the zone's corner: the bounding boxes overlap, the shapes do not.
    ball.node().setPosition(Vec3(0.8f, 0.8f, 0.f));
    RigidBody& body = scene.add<RigidBody>(ball);
    body.setKinematic(true);
    scene.add<SphereCollider>(ball).radius = 0.4f;
    scene.engine.flushCreations();
    scene.steps(5);
    EXPECT_TRUE(log.empty());
    body.movePosition(Vec3(0.7f, 0.7f, 0.f)); // 0.28 from the corner: touching
    scene.steps(2);
    EXPECT_EQ(log.front(), "zone: enter Ball");
}

TEST(TriggerTest, VisitorThatStopsExistingInsideLeavesOnce) {
    struct Case {
        const char* reason;
        std::function<void(ZoneScene&)> act;
        std::function<void(ZoneScene&)> undo; // brings the visitor back, when possible
    };
    const std::vector<Case> cases = {
        {"object destroyed", [](ZoneScene& s) { s.engine.destroy(&s.visitor->object()); }, {}},
        {"collider destroyed",
         [](ZoneScene& s) { s.engine.destroy(s.visitor->object().getComponent<BoxCollider>()); },
         {}},
        {"collider disabled",
         [](ZoneScene& s) { s.visitor->object().getComponent<BoxCollider>()->setEnabled(false); },
         [](ZoneScene& s) { s.visitor->object().getComponent<BoxCollider>()->setEnabled(true); }},
        {"object deactivated", [](ZoneScene& s) { s.visitor->object().setActive(false); },
         [](ZoneScene& s) { s.visitor->object().setActive(true); }},
        {"rigid body destroyed: the collider is left static, which a static zone ignores",
         [](ZoneScene& s) { s.engine.destroy(s.visitor); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        ZoneScene scene;
        scene.flyIn();
        ASSERT_EQ(scene.log.front(), "zone: enter Cargo");
        scene.log.clear();
        c.act(scene);
        scene.steps(5);
        const std::vector<std::string> zoneSide = linesOf(scene.log, "zone:");
        ASSERT_EQ(zoneSide, (std::vector<std::string>{"zone: leave Cargo"}));
        if (c.undo) {
            scene.log.clear();
            c.undo(scene);
            scene.steps(2);
            ASSERT_FALSE(scene.log.empty());
            EXPECT_EQ(scene.log.front(), "zone: enter Cargo") << "back inside: enters again";
        }
    }
}

// Destroys its visitor from the frame handler, after the frame's physics.
class FrameDestroyer : public Component {
  public:
    GameObject* target = nullptr;
    void onFrame() override {
        if (target != nullptr) {
            engine().destroy(target);
            target = nullptr;
        }
    }
};

TEST(TriggerTest, VisitorDestroyedInAFrameHandlerLeavesBeforeItIsGone) {
    ZoneScene scene;
    scene.flyIn();
    scene.log.clear();
    scene.add<FrameDestroyer>(scene.object("destroyer")).target = &scene.visitor->object();
    scene.steps(1); // destroyed at the end of this frame: the leave comes with it
    EXPECT_EQ(linesOf(scene.log, "zone:").back(), "zone: leave Cargo");
    scene.steps(3);
    EXPECT_EQ(linesOf(scene.log, "zone: leave").size(), 1u);
}

// Removes its own object's box collider when a "Cargo" enters: it accepts one delivery.
class OneShotZone : public Component {
  public:
    int accepted = 0;
    void onTriggerEnter(Collider& other) override {
        if (other.object().compareTag("Cargo")) {
            ++accepted;
            engine().destroy(object().getComponent<BoxCollider>());
        }
    }
};

TEST(TriggerTest, ZoneDestroyingItsOwnColliderOnEnterGetsALeaveAndNoMoreEntries) {
    ZoneScene scene;
    auto& oneShot = scene.add<OneShotZone>(scene.zoneCollider->object());
    scene.engine.flushCreations();
    scene.flyIn();
    EXPECT_EQ(oneShot.accepted, 1);
    EXPECT_EQ(linesOf(scene.log, "zone:"),
              (std::vector<std::string>{"zone: enter Cargo", "zone: leave Cargo"}));
    EXPECT_EQ(linesOf(scene.log, "visitor:"),
              (std::vector<std::string>{"visitor: enter Zone", "visitor: leave Zone"}));

    RigidBody& second = scene.box("second", Vec3(0.f, 0.f, 0.f), Vec3(0.5f));
    second.object().setTag("Cargo");
    scene.steps(5);
    EXPECT_EQ(oneShot.accepted, 1) << "no collider, no entries";
}

TEST(TriggerTest, TriggerOnABodyReportsAKinematicHookButNotItsOwnBody) {
    PhysicsTestScene scene;
    std::vector<std::string> log;
    scene.ground();
    // A cargo: a solid 1 m box on the ground and a trigger around its upper half, clear of
    // the ground.
    RigidBody& cargo = scene.box("cargo", Vec3(0.f, 0.5f, 0.f), Vec3(1.f), 50.f);
    cargo.object().setTag("Cargo");
    BoxCollider& reach = scene.add<BoxCollider>(cargo.object());
    reach.center = Vec3(0.f, 0.5f, 0.f);
    reach.size = Vec3(2.f, 1.f, 2.f);
    reach.isTrigger = true;
    scene.add<TriggerRecorder>(cargo.object(), log);
    RigidBody& hook = scene.box("hook", Vec3(0.f, 3.f, 0.f), Vec3(0.3f));
    hook.setKinematic(true);
    hook.object().setTag("Hook");
    scene.engine.flushCreations();
    scene.runFor(1.f);
    EXPECT_TRUE(log.empty()) << "not its own box: " << log.front();

    hook.movePosition(Vec3(0.f, 1.6f, 0.f)); // inside the reach, clear of the solid box
    scene.steps(2);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "cargo: enter Hook");
    hook.movePosition(Vec3(0.f, 3.f, 0.f));
    scene.steps(2);
    EXPECT_EQ(log.back(), "cargo: leave Hook");

    // Sunk into the ground, the carried trigger meets the static ground too.
    reach.center = Vec3(0.f);
    scene.steps(2);
    EXPECT_EQ(log.back(), "cargo: stay Untagged") << "the ground (untagged)";
    EXPECT_NEAR(cargo.node().position().y, 0.5f, 0.02f) << "the trigger holds nothing up";
}

} // namespace
} // namespace eng::test

namespace eng::test {
namespace {

TEST(TriggerTest, SleepingBodyInsideKeepsStaying) {
    PhysicsTestScene scene;
    std::vector<std::string> log;
    scene.ground();
    BoxCollider& zone = scene.zone("zone", Vec3(0.f, 1.f, 0.f), Vec3(4.f, 2.f, 4.f));
    scene.add<TriggerRecorder>(zone.object(), log);
    RigidBody& crate = scene.box("crate", Vec3(0.f, 0.5f, 0.f));
    crate.object().setTag("kargo");
    scene.runFor(5.f);
    EXPECT_TRUE(crate.isSleeping());
    log.clear();
    scene.steps(3);
    EXPECT_EQ(log, std::vector<std::string>(3, "zone: stay kargo"));
}

TEST(TriggerTest, EventsAlsoReachTheObjectOfTheCollidersBody) {
    PhysicsTestScene scene;
    std::vector<std::string> log;
    BoxCollider& zone = scene.zone("zone", Vec3(0.f), Vec3(1.f));
    zone.object().setTag("Zone");
    // A truck body whose only collider sits on a child object tagged "Bumper".
    GameObject& truck = scene.object("truck");
    truck.node().setPosition(Vec3(0.f, 3.f, 0.f));
    RigidBody& body = scene.add<RigidBody>(truck);
    body.useGravity = false;
    GameObject& bumper = scene.object("bumper", &truck);
    bumper.setTag("Bumper");
    scene.add<BoxCollider>(bumper).size = Vec3(0.5f);
    scene.add<TriggerRecorder>(truck, log);
    scene.add<TriggerRecorder>(bumper, log);
    scene.add<TriggerRecorder>(zone.object(), log);
    scene.engine.flushCreations();
    body.movePosition(Vec3(0.f));
    scene.steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"zone: enter Bumper", "bumper: enter Zone",
                                             "truck: enter Zone"}));
}

} // namespace
} // namespace eng::test
