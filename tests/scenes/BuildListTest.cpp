#include "GameScenesFixture.h"

#include "platform/levels/LevelManager.h"
#include "scenes/SceneList.h"
#include "scenes/menu/GameLevels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenes::test {
namespace {

TEST(BuildListTest, ScenesInBuildIndexOrder) {
    eng::Engine engine;
    registerScenes(engine.scenes());
    const std::vector<std::string> expected = {"Giris",      "Forklift",    "Level Selects",
                                               "TruckCrane", "TruckCrane2", "serbest",
                                               "Backhoe",    "WheelLoader"};
    ASSERT_EQ(engine.scenes().count(), static_cast<int>(expected.size()));
    for (int i = 0; i < engine.scenes().count(); ++i) {
        EXPECT_EQ(engine.scenes().nameAt(i), expected[static_cast<std::size_t>(i)]) << i;
    }
}

// Every scene builds and runs two seconds without a scene error: missing references, bad
// physics settings, unknown scenes or levels are all log lines.
TEST(BuildListTest, EverySceneRunsWithoutSceneErrors) {
    eng::Engine names;
    registerScenes(names.scenes());
    for (int index = 0; index < names.scenes().count(); ++index) {
        const std::string scene = names.scenes().nameAt(index);
        SCOPED_TRACE(scene);
        GameScenes game;
        game.start(scene);
        game.run(120);
        EXPECT_EQ(game.activeScene(), scene);
        EXPECT_EQ(game.unexpectedLog(), std::vector<std::string>());
    }
}

// Whichever scene runs first makes the level manager; it survives every later load and no
// scene makes a second one.
TEST(BuildListTest, OneLevelManagerAcrossLoads) {
    for (const char* first : {"Giris", "Forklift", "TruckCrane2"}) {
        SCOPED_TRACE(first);
        GameScenes game;
        game.start(first);
        eng::LevelManager* manager = eng::LevelManager::of(game.engine());
        ASSERT_NE(manager, nullptr);
        for (const char* next : {"Level Selects", "serbest", "Giris"}) {
            game.start(next);
            EXPECT_EQ(eng::LevelManager::of(game.engine()), manager) << next;
        }
        const std::vector<std::pair<std::string, std::string>> list = {
            {"Level Select", "Level Selects"},
            {"Crane 1", "TruckCrane"},
            {"Crane 2", "TruckCrane2"}};
        ASSERT_EQ(manager->levels.size(), list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(manager->levels[i].name, list[i].first);
            EXPECT_EQ(manager->levels[i].sceneName, list[i].second);
        }
    }
}

} // namespace
} // namespace scenes::test
