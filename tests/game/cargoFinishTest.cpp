/*
 * Checks the end of the forklift cycle: cargo in the finish marker settles for 2 s, then the
 * delivery is counted, the marker hides, arrow and colour go back, and the next cargo is placed.
 * The countdown needs cargo seen in the marker and a fork that has left it at least once. Most
 * tests report these contacts by hand through ForkliftLevel, while the last one moves real
 * colliders in PhysicalCycle and lets the physics world raise the events. In timed mode a delivery
 * also adds the bonus and stops the clock.
 */
#include "ForkliftLevel.h"

#include "platform/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::StartTimerDown;
using game::test::ForkliftLevel;

// The delivered state of a level after `deliveries` deliveries.
void expectDelivered(ForkliftLevel& level, int deliveries) {
    EXPECT_EQ(level.cargoText.text, std::to_string(deliveries));
    EXPECT_FALSE(level.marker.activeSelf()) << "the whole marker hides";
    EXPECT_FALSE(level.arrow.isFinish);
    for (const auto& renderer : level.colour._rend) {
        EXPECT_EQ(renderer->material->color, level.colour.baseColor);
    }
}

TEST(cargoFinishTest, FirstDeliverySettlesOnlyOnceTheForkHasLeftTheMarker) {
    ForkliftLevel level;
    // Held as a Ref because the cargo is destroyed during the test, after which the Ref reads null
    // where a raw pointer would dangle.
    eng::Ref<eng::GameObject> cargo = level.firstCargo();
    level.pickUp();
    level.setDown(*cargo);
    // Well over the 2 s settle time, so only the fork's presence can be holding the delivery back.
    level.scene.runFor(5.f);
    EXPECT_EQ(level.cargoText.text, "") << "the fork is still in the marker";
    EXPECT_TRUE(cargo);
    EXPECT_EQ(StartTimerDown::count, 1);

    level.forkLeavesMarker();
    level.scene.runFor(0.02f);
    EXPECT_EQ(StartTimerDown::count, 0) << "counted back while the cargo settles";
    // With the 0.02 s before, 1.92 s have passed, just short of the delivery. The 0.1 s further
    // down brings the sum to 2.02 s.
    level.scene.runFor(1.9f);
    EXPECT_EQ(level.cargoText.text, "");
    EXPECT_TRUE(level.marker.activeSelf());
    level.scene.runFor(0.1f);
    expectDelivered(level, 1);
    // One more frame lets the destruction take effect before the Ref is read.
    level.scene.frame();
    EXPECT_FALSE(cargo) << "the settled cargo is destroyed";
    EXPECT_EQ(level.cargoCount(), 1) << "and the next one placed";
    // The countdown is filled up again, ready for the next cargo.
    EXPECT_FLOAT_EQ(level.finish.timeDown, 2.f);
}

TEST(cargoFinishTest, OnceTheForkHasLeftTheCountdownStartsWhileTheForkIsStillInside) {
    ForkliftLevel level;
    level.pickUp();
    level.setDown(*level.firstCargo());
    level.forkLeavesMarker();
    level.scene.runFor(2.1f);
    expectDelivered(level, 1);

    // The next cycle: the fork brings the cargo in and never leaves the marker.
    level.scene.frame();
    // The first cargo has been replaced, so it has to be looked up again.
    eng::Ref<eng::GameObject> second = level.firstCargo();
    level.pickUp();
    EXPECT_TRUE(level.marker.activeSelf());
    level.setDown(*second);
    // There is no call to forkLeavesMarker in this cycle: the exit from the first one is still
    // remembered, so the 2 s start as soon as the cargo is down.
    level.scene.runFor(1.9f);
    EXPECT_EQ(level.cargoText.text, "1");
    level.scene.runFor(0.2f);
    expectDelivered(level, 2);
}

TEST(cargoFinishTest, TimedModeDeliveryAddsTheBonusAndStopsTheClockUntilTheNextPickUp) {
    ForkliftLevel level("TimeMode");
    level.finish.timeBonus = 30;
    level.pickUp();
    EXPECT_TRUE(level.timer.TimedMode);
    level.setDown(*level.firstCargo());
    level.forkLeavesMarker();
    // Half of the settle time, during which the clock still runs down.
    level.scene.runFor(1.f);
    const float beforeDelivery = level.timer.TimerValue;
    EXPECT_LT(beforeDelivery, ForkliftLevel::kTimerStart);
    // Brings the total to 2.1 s. The delivery at about 2 s stops the clock, so the remainder is
    // not taken off.
    level.scene.runFor(1.1f);
    expectDelivered(level, 1);
    EXPECT_FALSE(level.timer.TimedMode);
    // One second of countdown before, the rest of the settle time after: 2 s run down in all.
    EXPECT_NEAR(level.timer.TimerValue, ForkliftLevel::kTimerStart - 2.f + 30.f, 0.1f);

    const float standing = level.timer.TimerValue;
    // Longer than a settle time, to show that a standing clock is not started again by anything
    // but a pick-up.
    level.scene.runFor(3.f);
    EXPECT_EQ(level.timer.TimerValue, standing) << "the clock stands until the next pick-up";
    level.pickUp();
    level.scene.runFor(1.f);
    EXPECT_NEAR(level.timer.TimerValue, standing - 1.f, 0.05f);
}

TEST(cargoFinishTest, ScheduledDestructionKeepsTheEarliestTime) {
    ForkliftLevel level;
    level.pickUp();
    level.forkLeavesMarker(); // the fork has passed through the marker once
    eng::Ref<eng::GameObject> cargo = level.firstCargo();
    level.setDown(*cargo);
    // The fork had already left, so the cargo is settling and its destruction is set for 2 s after
    // it was first seen.
    level.scene.runFor(1.f);
    level.forkLeavesMarker(); // restarts the countdown: delivery 2 s from now
    // Now 2.1 s after the cargo was set down but only 1.1 s after the restart, so the cargo is
    // gone while the delivery is still to come.
    level.scene.runFor(1.1f);
    EXPECT_FALSE(cargo) << "destroyed 2 s after it was first seen, not 2 s after the reset";
    EXPECT_EQ(level.cargoText.text, "");
    // Reaches 2.1 s after the restart, which lets the delivery happen without its cargo.
    level.scene.runFor(1.f);
    expectDelivered(level, 1);
}

TEST(cargoFinishTest, OtherTagsAreIgnored) {
    ForkliftLevel level;
    eng::GameObject& hook = level.scene.object("hook");
    hook.setTag("Hook");
    auto& box = level.scene.add<eng::BoxCollider>(hook);
    const eng::Ref<eng::GameObject> hookAlive = &hook;
    level.pickUp();
    level.finish.onTriggerLeave(box); // not the fork: the countdown never starts
    level.setDown(*level.firstCargo());
    // Cargo alone is not enough: as no fork has left the marker, 3 s pass without a delivery.
    level.scene.runFor(3.f);
    EXPECT_EQ(level.cargoText.text, "");

    level.feed.inside = &box; // not cargo
    // The missing condition is met only now, when the marker's contact is the hook and no longer
    // the cargo.
    level.forkLeavesMarker();
    level.scene.runFor(3.f);
    EXPECT_EQ(level.cargoText.text, "1") << "the cargo seen before still counts: isCargo stays";
    level.scene.frame();
    EXPECT_TRUE(hookAlive) << "only cargo is destroyed";
    EXPECT_EQ(StartTimerDown::count, 1) << "only a settling cargo resets the count";
}

} // namespace

namespace {

using eng::Vec3;

// The whole cycle through the physics world's trigger events: a cargo template with a
// kinematic body, its box (tag "Cargo") and a pick-up trigger child; a finish marker (tag
// "Finish") with its colour display's trigger and the settle trigger child; a kinematic fork
// platform (tag "ForkPlatform") that the test moves around.
struct PhysicalCycle {
    PhysicalCycle() {
        for (Vec3 at : {Vec3(10.f, 0.5f, 0.f), Vec3(-10.f, 0.5f, 0.f)}) {
            eng::GameObject& point = scene.object("spawn");
            point.node().setPosition(at);
            spawner.spawnPoints.push_back(&point.node());
        }
        spawner.cargoPrefabs.push_back(eng::Prefab{
            "cargo", [](eng::GameObject& root) {
                root.setTag("Cargo");
                // A kinematic body is not moved by gravity or contacts, so the cargo stays where
                // the test puts it.
                root.addComponent<eng::RigidBody>().setKinematic(true);
                root.addComponent<eng::BoxCollider>();
                // The trigger is a child of the cargo and moves with it, so the fork can meet it
                // wherever the cargo is spawned.
                eng::GameObject& pickUp = root.engine().createObject("pickUp", &root.node());
                pickUp.addComponent<eng::BoxCollider>().isTrigger = true;
                pickUp.getComponent<eng::BoxCollider>()->size = Vec3(2.f);
                pickUp.addComponent<game::StartTimerDown>();
            }});
        spawner.finishPrefabs = &marker.node();
        marker.setTag("Finish");
        auto& markerBox = scene.add<eng::BoxCollider>(marker);
        markerBox.isTrigger = true;
        markerBox.size = Vec3(3.f);
        auto& settleBox = scene.add<eng::BoxCollider>(settle);
        settleBox.isTrigger = true;
        settleBox.size = Vec3(3.f);
        colour._rend.push_back(&scene.add<eng::Renderer>(marker));
        // The arrow needs some target that is not null before it starts to search. Its own node
        // serves until the first cargo is found.
        arrow.target = &arrow.node();

        fork.setTag("ForkPlatform");
        // Far from both spawn points, which lie at z = 0, so the fork touches no trigger at the
        // start.
        fork.node().setPosition(Vec3(0.f, 0.5f, 30.f));
        scene.add<eng::RigidBody>(fork).setKinematic(true);
        scene.add<eng::BoxCollider>(fork).size = Vec3(1.f, 0.2f, 1.f);

        manager.chkSoundT = &scene.add<eng::Toggle>(ui);
        manager.chkMusicT = &scene.add<eng::Toggle>(scene.object("music", &ui));
        manager.cargo = &scene.add<eng::Text>(scene.object("count", &ui));
        // The first frame starts the components, which places the first cargo and hides the
        // marker.
        scene.frame();
    }

    void place(eng::GameObject& object, Vec3 at) {
        // Jumps straight to the new place. The frames after it give the physics world time to
        // notice the changed overlaps and raise the enter and leave events.
        object.node().setPosition(at);
        scene.frames(3);
    }
    std::string delivered() const { return manager.cargo->text; }

    // Declared first because the members below are references to objects created in it, and
    // members are initialised in the order of declaration. For the same reason marker stands
    // before colour and settle.
    eng::test::SceneFixture scene;
    eng::GameObject& ui = scene.object("ui");
    game::GameManager& manager = scene.addObjectWith<game::GameManager>("manager");
    eng::GameObject& marker = scene.object("finishMarker");
    game::targetChangeColor& colour = scene.add<game::targetChangeColor>(marker);
    eng::GameObject& settle = scene.object("settle", &marker);
    game::cargoFinish& finish = scene.add<game::cargoFinish>(settle);
    game::arrowDirection& arrow = scene.addObjectWith<game::arrowDirection>("arrow");
    eng::GameObject& fork = scene.object("forkPlatform");
    game::SpawnCargoRandom& spawner = scene.addObjectWith<game::SpawnCargoRandom>("spawner");
};

TEST(cargoFinishTest, AWholeCycleThroughTriggerEvents) {
    PhysicalCycle level;
    eng::Ref<eng::GameObject> cargo = level.scene.engine.findWithTag("Cargo");
    ASSERT_TRUE(cargo);
    EXPECT_FALSE(level.marker.activeSelf());

    // Puts the fork at the cargo's centre, inside its pick-up trigger, which starts the cycle.
    level.place(level.fork, cargo->node().position()); // the fork takes the cargo
    EXPECT_EQ(StartTimerDown::count, 1);
    EXPECT_TRUE(level.arrow.isFinish);
    ASSERT_TRUE(level.marker.activeSelf());
    level.scene.frame();
    EXPECT_EQ(level.arrow.target.get(), &level.marker.node());

    // Carried together to the marker and set down: the marker turns green, but nothing
    // settles while the fork stays.
    const Vec3 goal = level.marker.node().position();
    // Moved without a frame of its own, so cargo and fork reach the marker in the same frame and
    // the fork does not leave the pick-up trigger on the way.
    cargo->node().setPosition(goal);
    level.place(level.fork, goal);
    EXPECT_EQ(level.colour._rend[0]->material->color, level.colour.finishColor);
    // Longer than the settle time, so it would be delivered here if the fork did not have to leave
    // first.
    level.scene.runFor(3.f);
    EXPECT_EQ(level.delivered(), "");

    // The fork drives out: the arrow turns back to the cargo, which settles for 2 s.
    level.place(level.fork, Vec3(0.f, 0.5f, 30.f));
    EXPECT_FALSE(level.arrow.isFinish);
    EXPECT_EQ(StartTimerDown::count, 0);
    // The frames inside place() have already used a little of the 2 s, so this wait stays below
    // the limit and the next 0.3 s goes past it.
    level.scene.runFor(1.8f);
    EXPECT_EQ(level.delivered(), "");
    level.scene.runFor(0.3f);
    EXPECT_EQ(level.delivered(), "1");
    EXPECT_FALSE(level.marker.activeSelf());
    EXPECT_FALSE(cargo);
    EXPECT_EQ(level.colour._rend[0]->material->color, level.colour.baseColor);
    // The old cargo is destroyed by now, so the search by tag can only find its successor.
    eng::GameObject* next = level.scene.engine.findWithTag("Cargo");
    ASSERT_NE(next, nullptr);

    // The next cycle starts like the first.
    level.place(level.fork, next->node().position());
    // The count was set back to 0 while the first cargo settled, so this entry is again the first
    // of a cycle and shows the marker.
    EXPECT_EQ(StartTimerDown::count, 1);
    EXPECT_TRUE(level.marker.activeSelf());
}

} // namespace
