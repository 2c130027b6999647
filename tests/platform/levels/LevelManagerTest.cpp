/*
 * Checks how level names map to scenes and how progress per level is kept. The fixture loads the
 * first registered scene and runs a frame, because a load takes effect only at a frame; the tests
 * then ask the manager for levels, step frames and compare the active scene with the level name it
 * reports. Progress is tested through the manager, then through PlayerProfile on bare settings,
 * and last across two engines that share one settings file.
 */
#include "platform/levels/LevelManager.h"

#include "platform/store/StoredSettings.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace eng {
namespace {

// Pairs a level name with the scene it plays. Broken names a scene that registerScenes leaves out,
// so it is found in the list and still cannot be loaded.
const std::vector<LevelInfo> kLevels = {
    {"Level Select", "Level Selects"},
    {"Level 1", "Crane Yard"},
    {"Level 2", "Crane Yard"}, // shares its scene with Level 1
    {"Level 3", "Harbour"},
    {"Broken", "Missing Scene"},
};

// Build list: the first scene carries the manager; the level select scene, which players come
// back to, carries one too (with a shorter list, to tell the two apart).
void registerScenes(Engine& engine) {
    // Menu has to stay first: the tests load it by index 0.
    engine.scenes().add("Menu", [](Engine& e) {
        e.createObject("Levels").addComponent<LevelManager>().levels = kLevels;
    });
    engine.scenes().add("Level Selects", [](Engine& e) {
        e.createObject("Select Levels").addComponent<LevelManager>().levels = {kLevels[0]};
    });
    engine.scenes().add("Crane Yard", [](Engine& e) { e.createObject("Yard"); });
    engine.scenes().add("Harbour", [](Engine& e) { e.createObject("Quay"); });
}

class LevelManagerTest : public ::testing::Test, public test::SceneFixture {
  protected:
    LevelManagerTest() {
        registerScenes(engine);
        engine.scenes().load(0);
        // Without this frame the load would still be waiting and manager() would have no component
        // to return.
        frame();
    }

    // Dereferences unchecked, so call it only while a manager lives.
    LevelManager& manager() { return *LevelManager::of(engine); }
};

TEST_F(LevelManagerTest, LoadsTheLevelSceneAndOutlivesSceneLoads) {
    // Held across the loads to tell survival of this very component from a new manager taking its
    // place.
    const Ref<LevelManager> first = LevelManager::of(engine);
    ASSERT_TRUE(first);
    EXPECT_EQ(manager().currentLevelName(), ""); // the menu plays no level

    EXPECT_TRUE(manager().loadLevel("Level 3"));
    EXPECT_EQ(engine.scenes().activeName(), "Menu"); // applied at the next frame
    frame();
    EXPECT_EQ(engine.scenes().activeName(), "Harbour");
    EXPECT_TRUE(first) << "kept across the load";
    EXPECT_EQ(LevelManager::of(engine), first.get());
    EXPECT_EQ(manager().currentLevelName(), "Level 3");

    // The level select scene's own manager gives way to the living one.
    EXPECT_TRUE(manager().loadLevel("Level Select"));
    // One frame is enough for the load itself, as above; the checks below also need the newcomer's
    // component to be gone.
    frames(2);
    EXPECT_EQ(engine.scenes().activeName(), "Level Selects");
    EXPECT_TRUE(first) << "kept across the load";
    EXPECT_EQ(LevelManager::of(engine), first.get());
    // Five entries, not one: the living manager keeps its own list.
    EXPECT_EQ(manager().levels.size(), kLevels.size());
    ASSERT_NE(engine.find("Select Levels"), nullptr);
    // Only the component goes; the object that carried it stays in the scene.
    EXPECT_EQ(engine.find("Select Levels")->getComponent<LevelManager>(), nullptr);
    EXPECT_EQ(manager().currentLevelName(), "Level Select");
}

TEST_F(LevelManagerTest, RefusesUnknownLevelsAndMissingScenes) {
    struct Case {
        const char* level;
        const char* reason;
    };
    for (const Case& c : std::vector<Case>{{"Level 9", "not in the level list"},
                                           {"Broken", "its scene is not in the build list"},
                                           {"", "empty name"}}) {
        SCOPED_TRACE(c.reason);
        // Cleared per case, so the count below covers this refusal alone.
        log.clear();
        EXPECT_FALSE(manager().loadLevel(c.level));
        // A false result alone would not prove that nothing was queued; a queued load would also
        // replace Menu at the frame after the loop.
        EXPECT_FALSE(engine.scenes().loadPending());
        EXPECT_EQ(log.lines().size(), 1u);
    }
    frame();
    EXPECT_EQ(engine.scenes().activeName(), "Menu");
}

// Level 1 and Level 2 share Crane Yard, so the scene alone cannot name the level. The manager has
// to combine the active scene with the level last asked for, and drop the latter once its scene is
// left.
TEST_F(LevelManagerTest, CurrentLevelFollowsTheActiveScene) {
    // Reached without the manager: the first level that the scene plays.
    engine.scenes().load("Crane Yard");
    frame();
    EXPECT_EQ(manager().currentLevelName(), "Level 1");

    // Loaded through the manager: the level asked for, though Level 1 shares the scene.
    manager().loadLevel("Level 2");
    frame();
    EXPECT_EQ(manager().currentLevelName(), "Level 2");
    engine.scenes().reloadActive(); // a restart keeps the level
    frame();
    EXPECT_EQ(manager().currentLevelName(), "Level 2");

    // Left for a scene that plays no level: none; Level 2 is not remembered for a later visit.
    engine.scenes().load("Menu");
    frame();
    EXPECT_EQ(manager().currentLevelName(), "");
    engine.scenes().load("Harbour");
    frame();
    EXPECT_EQ(manager().currentLevelName(), "Level 3");
}

TEST_F(LevelManagerTest, ProfileFlagsAndPropertiesAreIndependent) {
    LevelManager& levels = manager();
    EXPECT_FALSE(levels.isLevelCompleted("Level 1"));
    EXPECT_FALSE(levels.getLevelBool("Level 1", "star_1"));
    EXPECT_TRUE(levels.getLevelBool("Level 1", "star_1", true)); // fallback while unset

    levels.setLevelCompleted("Level 1");
    levels.setLevelBool("Level 1", "star_2", true);
    levels.setLevelBool("Level 2", "star_1", false);
    EXPECT_TRUE(levels.isLevelCompleted("Level 1"));
    EXPECT_FALSE(levels.isLevelCompleted("Level 2"));
    EXPECT_FALSE(levels.getLevelBool("Level 1", "star_1"));
    EXPECT_TRUE(levels.getLevelBool("Level 1", "star_2"));
    EXPECT_FALSE(levels.getLevelBool("Level 2", "star_1", true)); // set false beats fallback
    EXPECT_FALSE(levels.getLevelBool("Level 1", "completed")); // a property, not the flag
    // Completion can be withdrawn; the level then reads like one never completed.
    levels.setLevelCompleted("Level 1", false);
    EXPECT_FALSE(levels.isLevelCompleted("Level 1"));
}

// Joined without escaping, the first two pairs would both give LevelProfile/a/bool/bool/x. The
// third pair guards the escape itself: if a slash became %2F and a percent sign stayed as it is,
// a/bool and a%2Fbool would meet.
TEST(PlayerProfileTest, NamesWithSeparatorsDoNotShareKeys) {
    struct Pair {
        const char* level;
        const char* property;
    };
    const std::vector<Pair> pairs = {
        {"a/bool", "x"}, {"a", "bool/x"}, {"a%2Fbool", "x"}, {"a", "x"}, {"a/completed", "x"},
    };
    StoredSettings settings;
    PlayerProfile profile(settings);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        SCOPED_TRACE(std::string(pairs[i].level) + " | " + pairs[i].property);
        profile.setBool(pairs[i].level, pairs[i].property, true);
        // Looks only at pairs not written yet, so a value found here must have come from an
        // earlier pair's key.
        for (std::size_t j = i + 1; j < pairs.size(); ++j) {
            EXPECT_FALSE(profile.hasBool(pairs[j].level, pairs[j].property));
            EXPECT_NE(PlayerProfile::boolKey(pairs[i].level, pairs[i].property),
                      PlayerProfile::boolKey(pairs[j].level, pairs[j].property));
        }
    }
    // The level a/completed was written above and must not pass for the completion flag of a.
    EXPECT_FALSE(profile.isCompleted("a"));
    // Settings files hold these key texts, so a changed format would leave progress saved earlier
    // unread.
    EXPECT_EQ(PlayerProfile::completedKey("Level 1"), "LevelProfile/Level 1/completed");
    EXPECT_EQ(PlayerProfile::boolKey("Level 1", "star_1"), "LevelProfile/Level 1/bool/star_1");
}

// Gives each test its own folder: the process id separates parallel runs, the test name separates
// tests within one process.
class LevelProfilePersistenceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("levels_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id may have left. The folder is not
        // created again here, so saving has to create it.
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path file() const { return folder_ / "settings.db"; }

    std::filesystem::path folder_;
};

TEST_F(LevelProfilePersistenceTest, ProfileSurvivesAnEngineRestart) {
    {
        // The inner scope destroys this engine before the next one opens the same file.
        Engine engine(file());
        registerScenes(engine);
        engine.scenes().load(0);
        engine.advanceFrame(0.02f);
        ASSERT_NE(LevelManager::of(engine), nullptr);
        LevelManager::of(engine)->setLevelCompleted("Level 3");
        LevelManager::of(engine)->setLevelBool("Level 3", "star_1", true);

        // Saved at once: once the save has finished, a second reader of the file sees it while
        // the game still runs.
        ASSERT_TRUE(engine.settings().waitForSaves());
        StoredSettings reader(file());
        EXPECT_TRUE(PlayerProfile(reader).isCompleted("Level 3"));
        EXPECT_TRUE(PlayerProfile(reader).getBool("Level 3", "star_1"));
    }

    // Shares nothing with the first engine but the file, so what it reports must have been read
    // from there.
    Engine restarted(file());
    registerScenes(restarted);
    restarted.scenes().load(0);
    restarted.advanceFrame(0.02f);
    const LevelManager* levels = LevelManager::of(restarted);
    ASSERT_NE(levels, nullptr);
    EXPECT_TRUE(levels->isLevelCompleted("Level 3"));
    EXPECT_TRUE(levels->getLevelBool("Level 3", "star_1"));
    // The entries never set must still read false, or a profile that answered true to everything
    // would pass.
    EXPECT_FALSE(levels->getLevelBool("Level 3", "star_2"));
    EXPECT_FALSE(levels->isLevelCompleted("Level 1"));
}

} // namespace
} // namespace eng
