/*
 * Drives the win result screen in a small set of scenes with a real LevelManager. A test enters a
 * level through play, calls the screen's methods directly and reads the recorded progress at once,
 * but runs a frame before it checks the active scene, because a call only requests the load.
 * Progress belongs to the level name, not to the scene, and is kept in the engine settings.
 */
#include "game/win.h"

#include "platform/levels/LevelManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// Build list: the entry scene with the level manager, the level select, free mode and two
// crane levels whose result screens carry `win`.
struct winTest : ::testing::Test, eng::test::SceneFixture {
    winTest() {
        eng::SceneManager& scenes = engine.scenes();
        scenes.add("Giris", [](eng::Engine& e) {
            e.createObject("Levels").addComponent<eng::LevelManager>().levels = {
                {"Level Select", "Level Selects"},
                {"Level 1", "Crane Yard"},
                {"Level 2", "Crane Yard"},
                {"Level 3", "Harbour"},
            };
        });
        scenes.add("Level Selects", [](eng::Engine& e) { e.createObject("Select"); });
        scenes.add("serbest", [](eng::Engine& e) { e.createObject("Free"); });
        for (const char* scene : {"Crane Yard", "Harbour"}) {
            // The builder runs at every load of its scene, so result and levelbasarili point to
            // the newest objects and levelBuilds counts the loads. Copies of these pointers taken
            // before a load must not be used after it.
            scenes.add(scene, [this](eng::Engine& e) {
                ++levelBuilds;
                levelbasarili = &e.createObject("levelbasarili");
                levelbasarili->setActive(false);
                result = &e.createObject("Result").addComponent<win>();
                result->levelbasarili = levelbasarili;
            });
        }
        // The entry scene has to come first, because it creates the LevelManager that play relies
        // on. The manager stays available after later loads, so a test can call play repeatedly.
        scenes.load("Giris");
        frame();
    }

    // Takes a level name, not a scene name: Level 1 and Level 2 both open Crane Yard, and loading
    // through the manager is what tells them apart. A failed ASSERT leaves only this helper, not
    // the calling test.
    void play(const char* level) {
        ASSERT_NE(eng::LevelManager::of(engine), nullptr);
        ASSERT_TRUE(levels().loadLevel(level));
        frame();
    }
    eng::LevelManager& levels() { return *eng::LevelManager::of(engine); }

    win* result = nullptr;
    eng::GameObject* levelbasarili = nullptr;
    int levelBuilds = 0;
};

TEST_F(winTest, ExecuteRecordsStarsAndCompletionThenOpensLevelSelect) {
    struct Case {
        int starsCount;
        bool completeLevel;
        int starsSet;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {3, true, 3, "three stars and completion"},
        {1, false, 1, "stars without completion"},
        {0, true, 0, "no stars, completion only"},
        {-2, false, 0, "a negative count sets none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Stars persist in the settings, so without this reset the three stars of the first case
        // would still be set in the later ones.
        engine.settings().deleteAll();
        play("Level 2");
        result->starsCount = c.starsCount;
        result->completeLevel = c.completeLevel;
        result->Execute();
        // Goes one past the highest count in the table, so star_4 is checked to stay unset. With
        // starsCount 1, star_1 is true and star_2 to star_4 are false.
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(levels().getLevelBool("Level 2", "star_" + std::to_string(i)),
                      i <= c.starsSet)
                << "star_" << i;
        }
        EXPECT_EQ(levels().isLevelCompleted("Level 2"), c.completeLevel);
        EXPECT_FALSE(levels().isLevelCompleted("Level 1")) << "Level 1 shares the scene only";
        EXPECT_FALSE(levels().getLevelBool("Level 1", "star_1"));
        frame();
        EXPECT_EQ(engine.scenes().activeName(), "Level Selects");
    }
}

TEST_F(winTest, SkippingMarksCompletionWithoutStars) {
    play("Level 3");
    // A nonzero count makes the star check below meaningful: levelatla has to ignore it.
    result->starsCount = 3;
    result->levelatla();
    EXPECT_TRUE(levels().isLevelCompleted("Level 3"));
    EXPECT_FALSE(levels().getLevelBool("Level 3", "star_1"));
    frame();
    EXPECT_EQ(engine.scenes().activeName(), "Level Selects");
}

TEST_F(winTest, WithoutALevelManagerNothingIsRecordedOrLoaded) {
    play("Level 3");
    // The frame after this call lets the destruction take effect before the manager is looked up
    // again.
    engine.destroy(&levels().object());
    frame();
    ASSERT_EQ(eng::LevelManager::of(engine), nullptr);
    // Cleared so that the two lines counted below come from Execute and levelatla alone.
    log.clear();
    result->starsCount = 2;
    result->completeLevel = true;
    result->Execute();
    result->levelatla();
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_FALSE(engine.scenes().loadPending());
    // hasKey also notices a value stored as false, which a getter could not tell from a missing
    // one.
    EXPECT_FALSE(engine.settings().hasKey(eng::PlayerProfile::completedKey("Level 3")));
    EXPECT_FALSE(engine.settings().hasKey(eng::PlayerProfile::boolKey("Level 3", "star_1")));
}

TEST_F(winTest, ResultOutsideAListedLevelStillOpensLevelSelect) {
    // A level scene reached without the manager and missing from its list.
    levels().levels.pop_back(); // drops Level 3, the only level of Harbour
    engine.scenes().load("Harbour");
    frame();
    log.clear();
    result->starsCount = 1;
    result->completeLevel = true;
    result->Execute();
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_FALSE(levels().getLevelBool("", "star_1"));
    EXPECT_FALSE(levels().isLevelCompleted(""));
    // Unlike the case without a manager, the load still goes ahead; only the recording is dropped.
    frame();
    EXPECT_EQ(engine.scenes().activeName(), "Level Selects");
}

TEST_F(winTest, NavigationButtons) {
    struct Case {
        void (*button)(win&);
        const char* scene;
        const char* name;
    };
    const std::vector<Case> cases = {
        {[](win& w) { w.home(); }, "Giris", "home"},
        {[](win& w) { w.levelsec(); }, "Level Selects", "levelsec"},
        {[](win& w) { w.serbest(); }, "serbest", "serbest"},
        {[](win& w) { w.tekrargame(); }, "Harbour", "tekrargame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play("Level 3");
        const int builds = levelBuilds;
        c.button(*result);
        frame();
        EXPECT_EQ(engine.scenes().activeName(), c.scene);
        // Harbour is the active scene before and after tekrargame, so only the build count can
        // show that it was loaded again.
        if (std::string(c.name) == "tekrargame") {
            EXPECT_EQ(levelBuilds, builds + 1) << "reloaded";
        }
    }
}

TEST_F(winTest, QualityPresetsQuitStoreAndCounterReset) {
    play("Level 1");
    struct Preset {
        void (*button)(win&);
        int level;
        const char* name;
    };
    const std::vector<Preset> presets = {
        {[](win& w) { w.dusuk(); }, 0, "dusuk"},
        {[](win& w) { w.yuksek(); }, 3, "yuksek"},
        {[](win& w) { w.orta(); }, 2, "orta"},
    };
    for (const Preset& p : presets) {
        SCOPED_TRACE(p.name);
        p.button(*result);
        EXPECT_EQ(engine.quality().level(), p.level);
    }

    engine.settings().setInt("sayi", 4);
    result->sayacsil();
    EXPECT_FALSE(engine.settings().hasKey("sayi"));

    std::vector<std::string> opened;
    // The replacement opener collects the addresses in call order instead of passing them to the
    // platform.
    engine.application().urlOpener = [&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    result->rateUsUrl = "https://store.example/app/cranes";
    result->moreGamesUrl = "https://store.example/dev/maker";
    result->rateus();
    result->moreoyun();
    EXPECT_EQ(opened, (std::vector<std::string>{result->rateUsUrl, result->moreGamesUrl}));

    EXPECT_FALSE(engine.application().quitRequested());
    result->ciks();
    EXPECT_TRUE(engine.application().quitRequested());
}

TEST_F(winTest, OnlyAnObjectTaggedWinShowsLevelSuccess) {
    play("Level 1");
    // The tag must match exactly: a capital letter or a trailing space is enough to fail. The
    // handler is called directly, so no physics step is involved.
    for (const char* tag : {"Win", "Cargo", "Untagged", "win "}) {
        SCOPED_TRACE(tag);
        eng::GameObject& other = object("other");
        other.setTag(tag);
        result->onTriggerEnter(add<eng::BoxCollider>(other));
        EXPECT_FALSE(levelbasarili->activeSelf());
    }
}

TEST_F(winTest, WinObjectEnteringTheTriggerShowsLevelSuccess) {
    play("Level 1");
    eng::GameObject& screen = result->object();
    auto& trigger = add<eng::BoxCollider>(screen);
    trigger.isTrigger = true;
    trigger.size = eng::Vec3(4.f);

    // Movers start 20 units out, clear of the 4-unit trigger box, and are kinematic so that they
    // stay where the test puts them instead of falling or being pushed.
    auto makeMover = [this](const char* tag) -> eng::GameObject& {
        eng::GameObject& mover = object(tag);
        mover.setTag(tag);
        mover.node().setPosition(eng::Vec3(20.f, 0.f, 0.f));
        add<eng::BoxCollider>(mover);
        add<eng::RigidBody>(mover).setKinematic(true);
        return mover;
    };
    eng::GameObject& cargo = makeMover("Cargo");
    eng::GameObject& winner = makeMover("win");
    frames(2);

    // The cargo goes in first and stays there, so the success object appearing later can be due
    // only to the mover tagged win.
    cargo.node().setPosition(eng::Vec3(0.f));
    frames(3);
    EXPECT_FALSE(levelbasarili->activeSelf());
    winner.node().setPosition(eng::Vec3(0.5f, 0.f, 0.f));
    frames(3);
    EXPECT_TRUE(levelbasarili->activeSelf());
}

} // namespace
} // namespace game
