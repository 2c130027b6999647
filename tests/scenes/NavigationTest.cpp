/*
 * Walks through the menu as a player would, tapping buttons by name and checking which panel or
 * scene follows. The fixture opens the menu scene, and each test begins from there with fresh
 * settings in memory. Buttons that lead out of the scenes, for pause, settings and quit, are
 * checked through the requests they leave on the engine's application object.
 */
#include "GameScenesFixture.h"

#include "game/GameManager.h"

#include "game/TimerScript.h"
#include "platform/core/Engine.h"
#include "platform/ui/Toggle.h"
#include "scenes/forklift/ForkliftParts.h"
#include "scenes/levelselect/LevelSelectScene.h"
#include "scenes/menu/MenuScene.h"

#include <gtest/gtest.h>

namespace scenes::test {
namespace {

namespace buttons = menu_buttons;

struct NavigationTest : ::testing::Test {
    NavigationTest() { game.start("Giris"); }
    GameScenes game;
};

TEST_F(NavigationTest, MenuPanelsFollowTheButtons) {
    struct Step {
        const char* button;
        const char* shownPanel;
        const char* reason;
    };
    // The steps build on each other in one game: the back button can be tapped only once the first
    // step has shown the modes, so their order must stay.
    const std::vector<Step> steps = {
        {buttons::kPlay, "PlayPanel", "the forklift button shows the modes"},
        {buttons::kPlayBack, "MainPanel", "back from the modes"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.reason);
        ASSERT_TRUE(game.tap(step.button));
        for (const char* panel : {"MainPanel", "PlayPanel"}) {
            // Compares both panels with the expected name, so a step fails if the wanted panel is
            // hidden and also if the other one stays visible.
            EXPECT_EQ(game.shown(panel) != nullptr, std::string(panel) == step.shownPanel) << panel;
        }
    }
}

TEST_F(NavigationTest, ModeButtonsStartTheForkliftUntimedOrTimed) {
    struct Mode {
        const char* button;
        const char* stored;
        bool clockShown;
    };
    for (const Mode& mode :
         {Mode{buttons::kUntimed, kUntimedMode, false}, Mode{buttons::kTimed, "TimeMode", true}}) {
        SCOPED_TRACE(mode.button);
        // The previous turn ended in the forklift scene, so the menu must be loaded again before
        // its buttons can be tapped. The engine is the same, and the second turn must therefore
        // overwrite the stored mode of the first.
        game.start("Giris");
        ASSERT_TRUE(game.tap(buttons::kPlay));
        ASSERT_TRUE(game.tap(mode.button));
        EXPECT_EQ(game.activeScene(), "Forklift");
        EXPECT_EQ(game.engine().settings().getString("GameMode"), mode.stored);
        EXPECT_EQ(game.shown(forklift::kClock) != nullptr, mode.clockShown);
        EXPECT_EQ(game.text(forklift::kCargoCount), "0");
    }
}

TEST_F(NavigationTest, ForkliftPauseButtonAsksForTheProgramsPauseMenu) {
    ASSERT_TRUE(game.tap(buttons::kPlay));
    ASSERT_TRUE(game.tap(buttons::kUntimed));
    // Makes sure no request is pending beforehand, so the one taken after the tap must come from
    // the pause button.
    EXPECT_FALSE(game.engine().application().takePauseMenuRequest());
    ASSERT_TRUE(game.tap(forklift::kPauseButton));
    EXPECT_TRUE(game.engine().application().takePauseMenuRequest());
    EXPECT_EQ(game.engine().find("PausePanel"), nullptr) << "one pause menu: the program's";
}

// The one settings screen is the program's page; the main panel shows the quality it sets.
TEST_F(NavigationTest, SettingsButtonAsksForTheProgramsSettingsPage) {
    EXPECT_EQ(game.text("txtGraphics"), game.engine().quality().levelName());
    EXPECT_FALSE(game.engine().application().takeSettingsPageRequest());
    ASSERT_TRUE(game.tap(buttons::kSettings));
    EXPECT_TRUE(game.engine().application().takeSettingsPageRequest());
    EXPECT_NE(game.shown("MainPanel"), nullptr) << "the menu stays under the page";
    EXPECT_EQ(game.engine().find("SettingsPanel"), nullptr) << "no second settings screen";
}

TEST_F(NavigationTest, CraneLevelsAndBack) {
    ASSERT_TRUE(game.tap(buttons::kCraneLevels));
    EXPECT_EQ(game.activeScene(), "Level Selects");
    ASSERT_TRUE(game.tap(level_select::kBackButton));
    EXPECT_EQ(game.activeScene(), "Giris");
    // Coming back from the level list, the menu must still respond: its free mode button is tapped
    // on the newly loaded scene.
    ASSERT_TRUE(game.tap(buttons::kFreeMode));
    EXPECT_EQ(game.activeScene(), "serbest");
}

TEST_F(NavigationTest, QuitButtonAsksTheProgramToQuit) {
    ASSERT_TRUE(game.tap(buttons::kQuit));
    // Quitting is only a request recorded by the engine, which is why the test can go on and read
    // it after the tap.
    EXPECT_TRUE(game.engine().application().quitRequested());
}

} // namespace
} // namespace scenes::test
