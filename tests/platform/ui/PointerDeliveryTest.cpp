/*
 * Checks that deliverPointer() turns a phase into the matching handler call on the components of
 * one object, and that inactive, disabled or dying receivers are left out. PointerRecorder
 * components write into one shared list, so the tests can compare both which handlers ran and in
 * what order. The last test goes through EventTrigger, which passes a phase on to listeners bound
 * at run time.
 */
#include "platform/ui/PointerDelivery.h"
#include "platform/ui/EventTrigger.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng::test {
namespace {

// Records every pointer handler call as "<name>.<phase>".
class PointerRecorder : public Component {
  public:
    PointerRecorder(std::vector<std::string>& calls, std::string name)
        : calls_(calls), name_(std::move(name)) {}
    void onPointerDown(const PointerEvent&) override { record("down"); }
    void onPointerUp(const PointerEvent&) override { record("up"); }
    void onBeginDrag(const PointerEvent&) override { record("beginDrag"); }
    void onDrag(const PointerEvent&) override { record("drag"); }
    void onEndDrag(const PointerEvent&) override { record("endDrag"); }
    void onPointerClick(const PointerEvent&) override { record("click"); }

  private:
    void record(const char* phase) { calls_.push_back(name_ + "." + phase); }
    // A reference to the test's own list: several recorders append to it, which makes the order
    // between components visible.
    std::vector<std::string>& calls_;
    std::string name_;
};

class PointerDeliveryTest : public SceneFixture, public ::testing::Test {
  protected:
    std::vector<std::string> calls;
};

TEST_F(PointerDeliveryTest, EachPhaseReachesItsHandler) {
    struct Case {
        PointerPhase phase;
        const char* handler;
    };
    const std::vector<Case> cases = {
        {PointerPhase::Down, "a.down"},           {PointerPhase::Up, "a.up"},
        {PointerPhase::BeginDrag, "a.beginDrag"}, {PointerPhase::Drag, "a.drag"},
        {PointerPhase::EndDrag, "a.endDrag"},     {PointerPhase::Click, "a.click"},
    };
    GameObject& widget = object("widget");
    add<PointerRecorder>(widget, calls, "a");
    frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        // Without this the list would still hold the calls of earlier phases, and the exact
        // comparison below would fail from the second case on.
        calls.clear();
        deliverPointer(widget, c.phase, {});
        EXPECT_EQ(calls, std::vector<std::string>{c.handler});
    }
}

TEST_F(PointerDeliveryTest, OnlyActiveAndEnabledComponentsReceive) {
    GameObject& widget = object("widget");
    add<PointerRecorder>(widget, calls, "first");
    add<PointerRecorder>(widget, calls, "disabled").setEnabled(false);
    PointerRecorder& doomed = add<PointerRecorder>(widget, calls, "doomed");
    add<PointerRecorder>(widget, calls, "last");
    frame();
    // No frame follows destroy(), so this covers the time between the request and the end of the
    // frame, when the component must already be skipped.
    engine.destroy(&doomed);

    deliverPointer(widget, PointerPhase::Down, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"first.down", "last.down"}));

    calls.clear();
    GameObject& parent = object("panel");
    GameObject& child = object("child", &parent);
    add<PointerRecorder>(child, calls, "child");
    frame();
    // The child itself stays switched on; its parent alone makes it inactive.
    parent.setActive(false);
    deliverPointer(child, PointerPhase::Click, {});
    EXPECT_TRUE(calls.empty()) << "a widget under an inactive parent is not active";
}

TEST_F(PointerDeliveryTest, EventTriggerCallsTheListenersOfThePhase) {
    GameObject& wheel = object("wheel");
    EventTrigger& trigger = add<EventTrigger>(wheel);
    frame();
    std::vector<std::string> seen;
    // This listener binds another one to the phase that is being delivered. The new one must wait
    // for the next delivery, and changing the list must not disturb the call in progress.
    trigger.addListener(PointerPhase::Down, [&](const PointerEvent& event) {
        seen.push_back("press " + std::to_string(static_cast<int>(event.position.x)));
        trigger.addListener(PointerPhase::Down,
                            [&](const PointerEvent&) { seen.push_back("added"); });
    });
    trigger.addListener(PointerPhase::Drag, [&](const PointerEvent& event) {
        seen.push_back("drag " + std::to_string(static_cast<int>(event.delta.x)));
    });
    EXPECT_EQ(trigger.listenerCount(PointerPhase::Down), 1);
    EXPECT_EQ(trigger.listenerCount(PointerPhase::Up), 0);

    // Position and delta hold different numbers, so the recorded text shows which field each
    // listener read.
    PointerEvent event;
    event.position = Vec2(120.f, 40.f);
    event.delta = Vec2(-7.f, 0.f);
    deliverPointer(wheel, PointerPhase::Down, event);
    deliverPointer(wheel, PointerPhase::Up, event); // nobody listens
    deliverPointer(wheel, PointerPhase::Drag, event);
    EXPECT_EQ(seen, (std::vector<std::string>{"press 120", "drag -7"}));

    seen.clear();
    deliverPointer(wheel, PointerPhase::Down, event);
    // The listener added by the first press now runs. The one added during this press waits in
    // turn, so "added" appears once.
    EXPECT_EQ(seen, (std::vector<std::string>{"press 120", "added"}));

    trigger.removeListeners(PointerPhase::Drag);
    seen.clear();
    // The two deliveries are silent for different reasons: Down still has listeners but the
    // trigger is disabled, while Drag finds the trigger enabled but its listeners removed.
    trigger.setEnabled(false);
    deliverPointer(wheel, PointerPhase::Down, event);
    trigger.setEnabled(true);
    deliverPointer(wheel, PointerPhase::Drag, event);
    EXPECT_TRUE(seen.empty());
}

} // namespace
} // namespace eng::test
