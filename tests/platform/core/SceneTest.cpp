/*
 * Checks scene loading by index and name, objects kept across loads, prefab copies and lookup by
 * tag. The fixture registers two scenes whose build functions create one object each, and the
 * tests request a load, run a frame and look up what exists. A load takes effect at the next
 * frame, so those lookups come after frame().
 */
#include "support/SceneFixture.h"

#include "platform/math/Rotation.h"

#include <gtest/gtest.h>

namespace eng::test {
namespace {

class Marker : public Component {
  public:
    // Not cleared by hand: it reads as null once the level's component is destroyed with its
    // scene.
    static inline Ref<Marker> Instance;
    void onCreate() override { Instance = this; }
};

class SceneTest : public SceneFixture, public ::testing::Test {
  protected:
    SceneTest() {
        // Registration order gives the index: Menu is 0 and Level is 1, which the tests rely on.
        engine.scenes().add("Menu", [](Engine& e) { e.createObject("menu").setTag("menuTag"); });
        engine.scenes().add("Level",
                            [](Engine& e) { e.createObject("level").addComponent<Marker>(); });
    }
};

TEST_F(SceneTest, LoadsByIndexAndNameAtTheStartOfTheNextFrame) {
    engine.scenes().load(0);
    EXPECT_EQ(engine.scenes().activeIndex(), -1);
    frame();
    EXPECT_EQ(engine.scenes().activeName(), "Menu");
    EXPECT_NE(engine.findWithTag("menuTag"), nullptr);

    engine.scenes().load("Level");
    frame();
    EXPECT_EQ(engine.scenes().activeIndex(), 1);
    EXPECT_EQ(engine.find("menu"), nullptr);
    ASSERT_TRUE(Marker::Instance);
    EXPECT_EQ(&Marker::Instance->object(), engine.find("level"));

    engine.scenes().load(0);
    frame();
    EXPECT_FALSE(Marker::Instance) << "a static instance reads as null after its scene goes";
}

TEST_F(SceneTest, KeptObjectsSurviveLoads) {
    GameObject& keeper = object("keeper");
    GameObject& child = object("child", &keeper);
    // Keeping the child also keeps its parent; keeper is not marked itself.
    engine.keepAcrossLoads(child);
    object("transient");
    engine.scenes().load(1);
    frame();
    EXPECT_NE(engine.find("keeper"), nullptr);
    EXPECT_NE(engine.find("child"), nullptr);
    EXPECT_EQ(engine.find("transient"), nullptr);
}

TEST_F(SceneTest, UnknownScenesAreLoggedAndIgnored) {
    engine.scenes().load(0);
    frame();
    // Neither request may replace Menu, loaded above, so the active index stays 0.
    engine.scenes().load(7);
    engine.scenes().load("Nowhere");
    frame();
    EXPECT_EQ(engine.scenes().activeIndex(), 0);
    EXPECT_TRUE(log.contains("Scene 7 is not in the build list; load ignored"));
    EXPECT_TRUE(log.contains("Scene 'Nowhere' is not in the build list; load ignored"));
}

TEST_F(SceneTest, PrefabCopiesAtAPose) {
    Prefab crate{"Crate", [](GameObject& root) {
                     root.setTag("Cargo");
                     root.engine().createObject("sling", &root.node());
                 }};
    // A quarter turn about y carries forward from +z to +x, hence the expected x of 1.
    GameObject& copy = engine.instantiate(crate, Vec3(1, 2, 3), angleAxis(90.f, Vec3(0, 1, 0)));
    EXPECT_EQ(copy.tag(), "Cargo");
    EXPECT_EQ(copy.node().childCount(), 1);
    EXPECT_NEAR(copy.node().position().y, 2.f, 1e-6f);
    EXPECT_NEAR(copy.node().forward().x, 1.f, 1e-5f);
}

TEST_F(SceneTest, FindWithTagSkipsInactiveObjects) {
    GameObject& hidden = object("hidden");
    hidden.setTag("Finish");
    hidden.setActive(false);
    EXPECT_EQ(engine.findWithTag("Finish"), nullptr);
    hidden.setActive(true);
    EXPECT_EQ(engine.findWithTag("Finish"), &hidden);
}

} // namespace
} // namespace eng::test
