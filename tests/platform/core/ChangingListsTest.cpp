// Handlers that change the lists the engine is walking: components and children of their own
// object and of others, added, destroyed and reparented from every hook. Run under
// AddressSanitizer these also prove the walks never touch freed storage.

#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng::test {
namespace {

enum class When {
    Never,
    Create,
    Enable,
    Disable,
    FirstRun,
    Frame,
    PhysicsStep,
    AfterFrame,
    Pause,
    Quit,
    Destroy
};

// What every component went through, kept after the component is gone.
struct Life {
    int creates = 0;
    int enables = 0;
    int disables = 0;
    int pauses = 0;
    int destroys = 0;
    bool ranAfterDestroy = false;
    bool destructed = false;
};
// Meddlers refer to their entry by index, and their destructor still writes to it. The list may
// therefore be cleared only while no Meddler is alive, which is why the tests clear it before they
// build an engine.
std::vector<Life> lives;
int meddles = 0;

// Records its handlers in `lives`; at `when` (once) it grows, shrinks and rearranges its own
// object and `other`.
class Meddler : public Component {
  public:
    // The size is read before the body appends, so index_ is the position of the entry added just
    // below.
    explicit Meddler(When when = When::Never) : when_(when), index_(lives.size()) {
        lives.emplace_back();
    }
    ~Meddler() override { life().destructed = true; }

    void onCreate() override { seen(When::Create, life().creates); }
    void onEnable() override { seen(When::Enable, life().enables); }
    void onDisable() override { seen(When::Disable, life().disables); }
    void onFirstRun() override { seen(When::FirstRun); }
    void onFrame() override { seen(When::Frame); }
    void onPhysicsStep() override { seen(When::PhysicsStep); }
    void onAfterFrame() override { seen(When::AfterFrame); }
    void onApplicationPause(bool) override { seen(When::Pause, life().pauses); }
    void onApplicationQuit() override { seen(When::Quit); }
    void onDestroy() override { seen(When::Destroy, life().destroys); }

    void aimAt(GameObject& other) { other_ = other; }
    std::size_t index() const { return index_; }

  private:
    // Looked up afresh on each call, because constructing another Meddler may move the entries to
    // new storage.
    Life& life() { return lives[index_]; }
    void seen(When now) {
        int unused = 0;
        seen(now, unused);
    }
    // `count` may refer into `lives`, so it is raised before meddle() runs: meddle() constructs
    // Meddlers, the list grows, and the reference may no longer be valid afterwards.
    void seen(When now, int& count) {
        // Tested before the count goes up, so the first onDestroy passes, while a handler that
        // comes after it, even a second onDestroy, sets the flag.
        if (life().destroys > 0) {
            life().ranAfterDestroy = true;
        }
        ++count;
        if (now == when_ && !meddled_) {
            // Set before the call, since meddle() can set off further handlers on this same
            // component and must not start over from inside itself.
            meddled_ = true;
            meddle();
        }
    }

    void meddle() {
        ++meddles;
        GameObject& self = object();
        // Enough additions to move both lists of this object to new storage.
        for (int i = 0; i < 8; ++i) {
            // These are made with When::Never: they record their own handlers but change nothing,
            // so the growth stops after one round.
            self.addComponent<Meddler>();
            engine().createObject("grown", &node()).addComponent<Meddler>();
        }
        // The running component must not pick itself. If it stands first, the one behind it is
        // destroyed instead.
        Component* first = self.components().front().get();
        engine().destroy(first != this ? first : self.components()[1].get());
        if (Node* child = node().child(0)) {
            child->setParent(nullptr);
        }
        // Asked again on purpose: the child detached above has left the list, so child(0) is now
        // the next one. One child moves to the root and another is destroyed.
        if (Node* child = node().child(0)) {
            engine().destroy(&child->object());
        }
        // The other object may already be gone, for instance when this runs from a late
        // destruction handler; the Ref then reads null and this half is skipped.
        if (GameObject* other = other_.get()) {
            for (int i = 0; i < 8; ++i) {
                other->addComponent<Meddler>();
            }
            engine().createObject("planted", &other->node()).addComponent<Meddler>();
            engine().destroy(other->components().front().get());
            if (Node* child = other->node().child(0)) {
                engine().destroy(&child->object());
            }
        }
    }

    When when_;
    Ref<GameObject> other_;
    std::size_t index_;
    bool meddled_ = false;
};

// A meddler on a new object, with components before and after it and children that carry
// some too.
Meddler& populated(Engine& engine, std::string_view name, When when) {
    GameObject& object = engine.createObject(name);
    object.addComponent<Meddler>();
    object.addComponent<Meddler>();
    // Third on its object. Called for "a" and then "b" on an empty list, the records are 0 to 3
    // for a's components, 4 to 6 for its children and 7 to 13 for b's, so the two meddlers are
    // components 2 and 9 in the failure trace.
    Meddler& meddler = object.addComponent<Meddler>(when);
    object.addComponent<Meddler>();
    for (int i = 0; i < 3; ++i) {
        engine.createObject("child", &object.node()).addComponent<Meddler>();
    }
    return meddler;
}

TEST(ChangingListsTest, HandlersMayChangeTheirOwnAndOtherObjectsDuringEveryHook) {
    const std::vector<std::pair<When, const char*>> hooks{
        {When::Create, "creation"},
        {When::Enable, "enable"},
        {When::Disable, "disable"},
        {When::FirstRun, "first run"},
        {When::Frame, "frame"},
        {When::PhysicsStep, "physics step"},
        {When::AfterFrame, "after frame"},
        {When::Pause, "application pause"},
        {When::Quit, "quit"},
        {When::Destroy, "destruction"},
    };
    for (const auto& [when, name] : hooks) {
        SCOPED_TRACE(name);
        lives.clear();
        meddles = 0;
        {
            // The inner scope ends the engine before the checks, so that destructors have run and
            // `destructed` can be expected of each record.
            Engine engine;
            Meddler& first = populated(engine, "a", when);
            Meddler& second = populated(engine, "b", when);
            // Both are aimed before flushCreations(), because in the creation case the handler
            // fires there and needs its target.
            first.aimAt(second.object());
            second.aimAt(first.object());
            GameObject& a = first.object();
            engine.flushCreations();
            for (int i = 0; i < 3; ++i) {
                engine.advanceFrame(0.02f);
            }
            engine.notifyApplicationPause(true);
            engine.notifyApplicationPause(false);
            // Switching a off and on again drives its disable and enable handlers outside a frame.
            a.setActive(false);
            a.setActive(true);
            // Quit is announced while both objects still exist. Then a is destroyed by way of a
            // frame and b is left to the engine's destructor, so the destruction handlers are
            // exercised on both routes.
            engine.shutdown();
            engine.destroy(&a);
            engine.advanceFrame(0.02f);
        } // the engine takes b and everything that grew

        EXPECT_EQ(meddles, 2) << "both meddlers changed the scene";
        for (std::size_t i = 0; i < lives.size(); ++i) {
            const Life& life = lives[i];
            SCOPED_TRACE("component " + std::to_string(i));
            EXPECT_TRUE(life.destructed);
            // A component doomed before its creation handler ran must not get a destruction
            // handler either, hence 0 for those.
            EXPECT_EQ(life.destroys, life.creates > 0 ? 1 : 0) << "created once, destroyed once";
            EXPECT_EQ(life.enables, life.disables);
            EXPECT_FALSE(life.ranAfterDestroy);
        }
    }
}

// Grows its object and a child of it when the application pauses.
class PauseGrower : public Component {
  public:
    void onApplicationPause(bool) override {
        // Each round makes two Meddlers, one on this object and one on a new child: 16 for a
        // single pause call.
        for (int i = 0; i < 8; ++i) {
            object().addComponent<Meddler>();
            engine().createObject("grown", &node()).addComponent<Meddler>();
        }
    }
};

TEST(ChangingListsTest, PauseReachesEachRunningComponentOnceWhileHandlersAddMore) {
    lives.clear();
    SceneFixture scene;
    GameObject& a = scene.object("a");
    scene.add<Meddler>(a);
    scene.add<PauseGrower>(a);
    scene.add<Meddler>(a);
    scene.add<Meddler>(scene.object("b"));
    // A frame first, so that the three Meddlers are created and running when the pause arrives.
    // PauseGrower keeps no record, so `before` is 3.
    scene.frame();
    const std::size_t before = lives.size();
    scene.engine.notifyApplicationPause(true);
    ASSERT_EQ(lives.size(), before + 16);
    for (std::size_t i = 0; i < lives.size(); ++i) {
        // The 16 records from index 3 on belong to components added during the walk. They have not
        // been created yet and must not hear of this pause.
        EXPECT_EQ(lives[i].pauses, i < before ? 1 : 0) << "component " << i;
    }
}

// Takes its object out from under its parent when disabled.
class Runaway : public Component {
  public:
    // Leaving the parent shortens its child list while the engine is still walking it to
    // deactivate the children.
    void onDisable() override { node().setParent(nullptr); }
};

TEST(ChangingListsTest, AChildLeavingDuringAWalkDoesNotHideItsSiblings) {
    SceneFixture scene;
    GameObject& parent = scene.object("parent");
    // Made first so that its departure shifts the siblings: "first" drops from place 1 to 0, and a
    // plain index walk moving on to 1 would pass over it.
    scene.add<Runaway>(scene.object("runaway", &parent));
    GameObject& first = scene.object("first", &parent);
    GameObject& second = scene.object("second", &parent);
    scene.frame();

    parent.setActive(false);
    EXPECT_FALSE(first.activeInHierarchy()) << "deactivation reaches every other child";
    EXPECT_FALSE(second.activeInHierarchy());
    parent.setActive(true);

    Ref<GameObject> firstRef(first);
    Ref<GameObject> secondRef(second);
    scene.engine.destroy(&parent);
    scene.frame();
    EXPECT_FALSE(firstRef) << "destruction reaches every other child";
    EXPECT_FALSE(secondRef);
}

// From its destruction handler: dooms an object made before it and gives its own object a
// new child.
class LastWords : public Component {
  public:
    explicit LastWords(GameObject& earlier) : earlier_(earlier) {}
    void onDestroy() override {
        // Runs while the engine is already carrying out destructions, so the earlier object joins
        // a pass in progress.
        engine().destroy(earlier_.get());
        engine().createObject("orphan", &node()).addComponent<Meddler>();
    }

  private:
    Ref<GameObject> earlier_;
};

TEST(ChangingListsTest, ObjectsDoomedByDestructionHandlersGetTheirHandlersInTheSamePass) {
    lives.clear();
    SceneFixture scene;
    GameObject& earlier = scene.object("earlier");
    // Keep the index, not the component: the record outlives the Meddler and is read after it is
    // gone.
    const std::size_t earlierLife = scene.add<Meddler>(earlier).index();
    GameObject& dying = scene.object("dying");
    scene.add<LastWords>(dying, earlier);
    scene.frame();

    scene.engine.destroy(&dying);
    // A single frame has to settle the dying object, the earlier one doomed by its handler and the
    // orphan made in that handler.
    scene.frame();
    EXPECT_EQ(scene.engine.objectCount(), 0) << "the orphan went with its parent";
    EXPECT_EQ(lives[earlierLife].destroys, 1) << "the earlier object saw its destruction";
    EXPECT_TRUE(lives[earlierLife].destructed);
}

} // namespace
} // namespace eng::test
