/*
 * Pins the order and timing of the engine's frame loop. Recorder components write their handler
 * calls to the shared `calls` log and PhysicsCounter samples the clock from inside its handlers;
 * the tests run frames of chosen lengths and compare what was recorded. Covered are creation and
 * enabling, owed physics steps, scaled and held time, deferred destruction, changes made from
 * handlers and execution order, with a small check of screen orientation at the end.
 */
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng::test {
namespace {

// One log for all recorders, so that the order between different components can be seen too. It
// outlives a single test and has to be cleared for each.
std::vector<std::string> calls;

// Records every handler call as "<name>.<handler>".
class Recorder : public Component {
  public:
    explicit Recorder(std::string name) : name_(std::move(name)) {}
    void onCreate() override { record("create"); }
    void onEnable() override { record("enable"); }
    void onDisable() override { record("disable"); }
    void onFirstRun() override { record("first"); }
    void onFrame() override { record("frame"); }
    void onPhysicsStep() override { record("physics"); }
    void onAfterFrame() override { record("after"); }
    void onDestroy() override { record("destroy"); }

  private:
    void record(const char* handler) { calls.push_back(name_ + "." + handler); }
    std::string name_;
};

class PhysicsCounter : public Component {
  public:
    void onPhysicsStep() override {
        ++steps;
        // The same clock call is sampled in a physics step and in a frame, because deltaTime()
        // answers differently in the two places.
        stepTime = time().deltaTime();
    }
    void onFrame() override { frameTime = time().deltaTime(); }
    int steps = 0;
    // Starts at -1, a value no time step has, so a handler that did not run is told apart from one
    // that saw 0.
    float stepTime = -1.f;
    float frameTime = -1.f;
};

class LoopTest : public SceneFixture, public ::testing::Test {
  protected:
    // gtest builds a new fixture for each test, so clearing here keeps one test's calls out of the
    // next.
    LoopTest() { calls.clear(); }
};

TEST_F(LoopTest, HandlersRunInLoopOrderAndFirstRunComesFirst) {
    GameObject& a = object("a");
    add<Recorder>(a, "a");
    frame(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.create", "a.enable", "a.first", "a.physics",
                                               "a.frame", "a.after"}));
    calls.clear();
    engine.destroy(&a);
    // The disable handler runs inside destroy() itself; the destroy handler waits for the
    // following frame.
    EXPECT_EQ(calls, std::vector<std::string>{"a.disable"}) << "handlers stop at the request";
    frame(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.disable", "a.destroy"}));
}

TEST_F(LoopTest, DisabledComponentRunsNothingUntilEnabled) {
    GameObject& a = object("a");
    auto& recorder = add<Recorder>(a, "a");
    // Switched off before the first frame, so the creation handler is still to come and the enable
    // handler is held back.
    recorder.setEnabled(false);
    frames(3);
    EXPECT_EQ(calls, std::vector<std::string>{"a.create"}) << "creation runs even when disabled";
    calls.clear();
    recorder.setEnabled(true);
    frame(0.02f);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a.enable", "a.first", "a.physics", "a.frame", "a.after"}));
}

TEST_F(LoopTest, InactiveObjectDelaysCreationUntilActivated) {
    GameObject& parent = object("parent");
    GameObject& child = object("child", &parent);
    add<Recorder>(child, "child");
    parent.setActive(false);
    frames(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    // Activation creates and enables at once, with no frame in between. The first run still waits
    // for the frame below.
    EXPECT_EQ(calls, (std::vector<std::string>{"child.create", "child.enable"}));
    frame(0.f);
    EXPECT_EQ(calls.back(), "child.after");
}

TEST_F(LoopTest, PhysicsStepsOwedByScaledTime) {
    struct Case {
        float frameTime;
        float timeScale;
        int frames;
        int expectedSteps;
        float expectedFrameTime;
        const char* reason;
    };
    // Steps are 0.02 s of scaled time and what is left over is carried on. Frames of 0.05 s give 2
    // steps and keep 0.01, then give 3, so four frames make 10. A frame of 1 s is cut to 1/3 s,
    // which holds 16 whole steps.
    const std::vector<Case> cases{
        {0.02f, 1.f, 10, 10, 0.02f, "one step per frame of one step"},
        {0.01f, 1.f, 10, 5, 0.01f, "a step every second frame"},
        {0.05f, 1.f, 4, 10, 0.05f, "2.5 steps per frame, remainders carried"},
        {1.f, 1.f, 1, 16, 1.f / 3.f, "wall time capped at 1/3 s"},
        {0.02f, 0.f, 10, 0, 0.f, "no steps and frame time 0 at time scale 0"},
        {0.02f, 0.5f, 10, 5, 0.01f, "half speed"},
        {0.02f, 2.f, 5, 10, 0.04f, "double speed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // A scene of its own for each row, so no remainder, clock or time scale carries over from
        // the row before.
        SceneFixture scene;
        auto& counter = scene.addObjectWith<PhysicsCounter>("counter");
        scene.engine.time().setTimeScale(c.timeScale);
        scene.frames(c.frames, c.frameTime);
        EXPECT_EQ(counter.steps, c.expectedSteps);
        EXPECT_FLOAT_EQ(counter.frameTime, c.expectedFrameTime);
        // Without a step the handler never ran and stepTime still holds its starting value.
        if (c.expectedSteps > 0) {
            EXPECT_FLOAT_EQ(counter.stepTime, 0.02f) << "frame time inside a step is the step";
        }
    }
}

TEST_F(LoopTest, ClocksAdvance) {
    engine.time().setTimeScale(0.5f);
    frames(4, 0.1f);
    EXPECT_EQ(engine.time().frameCount(), 4);
    // Four frames of 0.1 s at half speed give 0.2 s of game time against 0.4 s of unscaled time.
    EXPECT_NEAR(engine.time().time(), 0.2, 1e-6);
    EXPECT_NEAR(engine.time().unscaledTime(), 0.4, 1e-6);
    // A negative scale is taken as 0, so game time cannot run backwards.
    engine.time().setTimeScale(-3.f);
    EXPECT_EQ(engine.time().timeScale(), 0.f);
}

// At namespace scope because the hold function below captures nothing and still has to see the
// test change its mind.
bool holding = false;

TEST_F(LoopTest, HeldGameTimeStandsStillWhateverTheScaleAndKeepsIt) {
    auto& counter = addObjectWith<PhysicsCounter>("counter");
    engine.time().setTimeScale(2.f);
    holding = true;
    // The hold is a question put to the function, not a stored state: changing `holding` later is
    // enough to release the clock.
    engine.time().setHold([] { return holding; });
    frames(5, 0.02f);
    EXPECT_EQ(counter.steps, 0);
    EXPECT_EQ(counter.frameTime, 0.f);
    EXPECT_EQ(engine.time().time(), 0.0);
    EXPECT_NEAR(engine.time().unscaledTime(), 0.1, 1e-6);
    EXPECT_EQ(engine.time().timeScale(), 2.f);
    holding = false;
    frame(0.02f);
    // One frame of 0.02 s at scale 2 owes 0.04 s, which is two steps. The five held frames left no
    // debt behind, or there would be more.
    EXPECT_EQ(counter.steps, 2);
    EXPECT_NEAR(engine.time().time(), 0.04, 1e-6);
}

// Spawns a child object from its frame handler and destroys itself on the second frame.
class Spawner : public Component {
  public:
    void onFrame() override {
        ++frames;
        if (frames == 1) {
            engine().createObject("spawned").addComponent<Recorder>("spawned");
        } else if (frames == 2) {
            engine().destroy(&object());
        }
    }
    int frames = 0;
};

TEST_F(LoopTest, HandlersMayCreateAndDestroyWhileTheLoopIterates) {
    // Fifty spawners give the object list plenty of chance to move to new storage while the frame
    // pass is walking it.
    for (int i = 0; i < 50; ++i) {
        addObjectWith<Spawner>("spawner");
    }
    frame(0.02f);
    // After the first frame there are 50 spawners and the 50 objects they made; in the second the
    // spawners destroy themselves and only the spawned ones are left.
    EXPECT_EQ(engine.objectCount(), 100);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "spawned.frame"), 0)
        << "an object made in a frame handler waits for its first run";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "spawned.after"), 50)
        << "its first run comes before the after-frame pass";
    frame(0.02f);
    EXPECT_EQ(engine.objectCount(), 50);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "spawned.frame"), 50);
}

TEST_F(LoopTest, DestroyedObjectsAndComponentsReadAsNull) {
    GameObject& a = object("a");
    auto& recorder = add<Recorder>(a, "a");
    Ref<GameObject> objectRef(a);
    Ref<Recorder> componentRef(recorder);
    // Taken from the other Ref and typed as the base class, it must turn null along with the Ref
    // it came from.
    Ref<Component> baseRef = componentRef;
    frame();
    engine.destroy(&a);
    EXPECT_TRUE(objectRef) << "destruction is deferred to the end of the frame";
    frame();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(baseRef, nullptr);
    // A new object may reuse the slot; the old reference must stay null.
    object("b");
    object("c");
    EXPECT_FALSE(objectRef);
}

TEST_F(LoopTest, DestroyingOneComponentKeepsTheObject) {
    GameObject& a = object("a");
    auto& first = add<Recorder>(a, "first");
    add<Recorder>(a, "second");
    Ref<Recorder> firstRef(first);
    frame();
    engine.destroy(&first);
    frame();
    EXPECT_FALSE(firstRef);
    ASSERT_EQ(a.components().size(), 1u);
    // Two frames ran, and the second component took part in both, including the one in which its
    // neighbour was removed.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "second.frame"), 2);
}

TEST_F(LoopTest, DelayedObjectDestructionFollowsGameTime) {
    GameObject& a = object("a");
    Ref<GameObject> ref(a);
    // The delay counts game time. After four frames 0.08 s have passed and the object stays; after
    // six it is 0.12 s and it is gone. The fifth would land right on 0.1 s, where rounding could
    // decide, so it is not checked.
    engine.destroy(&a, 0.1f);
    frames(4, 0.02f);
    EXPECT_TRUE(ref);
    frames(2, 0.02f);
    EXPECT_FALSE(ref);
}

TEST_F(LoopTest, ApplicationPauseReachesComponents) {
    struct PauseListener : Component {
        void onApplicationPause(bool paused) override { seen.push_back(paused); }
        std::vector<bool> seen;
    };
    auto& listener = addObjectWith<PauseListener>("listener");
    frame();
    engine.notifyApplicationPause(true);
    engine.notifyApplicationPause(false);
    // One call for each notification, with the flag passed through unchanged.
    EXPECT_EQ(listener.seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(engine.application().isPaused());
}

TEST_F(LoopTest, ExecutionOrderDecidesWhichFirstRunComesFirst) {
    struct Early : Recorder {
        using Recorder::Recorder;
        int executionOrder() const override { return -100; }
    };
    add<Recorder>(object("late"), "late");
    add<Recorder>(object("plain"), "plain");
    // Added last, so creation order alone would put its first run at the end.
    add<Early>(object("early"), "early");
    calls.clear();
    frame(0.f);
    // Keeps just the first-run entries, as the order of the other handlers is not in question
    // here.
    const std::vector<std::string> firsts = [] {
        std::vector<std::string> found;
        for (const std::string& call : calls) {
            if (call.ends_with(".first")) {
                found.push_back(call);
            }
        }
        return found;
    }();
    EXPECT_EQ(firsts, (std::vector<std::string>{"early.first", "late.first", "plain.first"}))
        << "lower order first; equal orders keep creation order";
}

TEST(ScreenTest, OrientationFollowsTheShape) {
    Screen screen;
    screen.setSize(600, 900);
    EXPECT_TRUE(screen.isPortrait());
    EXPECT_FALSE(screen.isLandscape());
    screen.setSize(900, 600);
    EXPECT_TRUE(screen.isLandscape());
    screen.setSize(700, 700);
    EXPECT_TRUE(screen.isPortrait()) << "landscape only when wider than tall";
}

} // namespace
} // namespace eng::test
