/*
 * Runs a menu scene and a small gameplay scene in one engine and checks what passes between them
 * through the engine's settings: the two toggle states and the chosen game mode. The fixture
 * registers the menu as scene 0 and the gameplay scene as scene 1. A load or a mode button only
 * asks for the scene change, and the next frame() carries it out, so each test runs a frame before
 * it looks at the new scene's objects. The other tests cover the panel flags and the quality
 * level, which stay inside the menu.
 */
#include "game/MenuManager.h"

#include "game/GameManager.h"
#include "game/TimerScript.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// The menu scene: the manager with its animator, quality text and toggles (both on).
MenuManager& buildMenu(eng::Engine& engine) {
    MenuManager& menu = engine.createObject("Menu").addComponent<MenuManager>();
    menu.MenuPanel = &engine.createObject("MenuPanel").addComponent<eng::Animator>();
    menu.txtGraphics = &engine.createObject("txtGraphics").addComponent<eng::Text>();
    menu.chkSoundT = &engine.createObject("chkSound").addComponent<eng::Toggle>(true);
    menu.chkMusicT = &engine.createObject("chkMusic").addComponent<eng::Toggle>(true);
    return menu;
}

// The gameplay scene: manager, toggles (both on) and the timed-mode clock.
void buildLevel(eng::Engine& engine) {
    GameManager& manager = engine.createObject("GameManager").addComponent<GameManager>();
    manager.chkSoundT = &engine.createObject("chkSound").addComponent<eng::Toggle>(true);
    manager.chkMusicT = &engine.createObject("chkMusic").addComponent<eng::Toggle>(true);
    manager.panelGameOver = &engine.createObject("panelGameOver");
    TimerScript& clock = engine.createObject("Timer").addComponent<TimerScript>();
    // The text sits on the clock's own object, so hiding that object hides the number with it.
    clock.txtTimer = &clock.object().addComponent<eng::Text>();
    clock._gamemanager = &manager;
}

struct MenuManagerTest : ::testing::Test, eng::test::SceneFixture {
    MenuManagerTest() {
        // The builder writes to the fixture's pointer, so after each load menu refers to the newly
        // built component and not to the one of an earlier load.
        engine.scenes().add("Menu", [this](eng::Engine& e) { menu = &buildMenu(e); });
        engine.scenes().add("Gameplay", buildLevel);
    }
    // Until the frame has run the requested scene is not built, so on the first call menu is still
    // null between these two steps.
    void startMenu() {
        engine.scenes().load(0);
        frame();
    }
    MenuManager* menu = nullptr;
};

TEST_F(MenuManagerTest, FirstRunRestoresTogglesAndShowsQuality) {
    // Only the music key is stored before the start, so one toggle shows a restored value and the
    // other the default for a missing key.
    engine.settings().setString("chkMusic", "false");
    startMenu();
    EXPECT_TRUE(menu->chkSoundT->isOn()) << "absent: on";
    EXPECT_FALSE(menu->chkMusicT->isOn());
    EXPECT_EQ(menu->txtGraphics->text, engine.quality().levelName());
    // Reading a missing key must not write the default back. The sound key is "chkSounds", with an
    // s that the scene object's name lacks.
    EXPECT_FALSE(engine.settings().hasKey("chkSounds"));

    // The toggles write their state as the text "true" or "false" at once, with no frame in
    // between.
    menu->chkSoundT->setIsOn(false);
    menu->chkMusicT->setIsOn(true);
    EXPECT_EQ(engine.settings().getString("chkSounds"), "false");
    EXPECT_EQ(engine.settings().getString("chkMusic"), "true");
}

TEST_F(MenuManagerTest, PanelButtonsSetAnimatorFlags) {
    startMenu();
    eng::Animator& panel = *menu->MenuPanel;
    menu->PlayGame_btn();
    menu->Settings_btn();
    EXPECT_TRUE(panel.getBool("Play"));
    EXPECT_TRUE(panel.getBool("Settings"));
    // Back_btn clears just the flag it is given, so "Settings" stays set although both flags were
    // on together.
    menu->Back_btn("Play");
    EXPECT_FALSE(panel.getBool("Play"));
    EXPECT_TRUE(panel.getBool("Settings"));
    menu->Back_btn("Settings");
    EXPECT_FALSE(panel.getBool("Settings"));
}

TEST_F(MenuManagerTest, ChangeGraphicsStepsWithinTheConfiguredLevels) {
    // Set before the menu starts, because the first text is taken from the level found then: index
    // 1, "Medium".
    engine.quality() = eng::QualitySettings({"Low", "Medium", "High"}, 1);
    startMenu();
    EXPECT_EQ(menu->txtGraphics->text, "Medium");
    struct Step {
        const char* set;
        int level;
        const char* shown;
        const char* reason;
    };
    const std::vector<Step> steps = {
        {"up", 2, "High", "one up"},
        {"up", 2, "High", "at the highest level: unchanged"},
        {"Up", 2, "High", "not \"up\": no change"},
        {"down", 1, "Medium", "one down"},
        {"down", 0, "Low", "one down"},
        {"down", 0, "Low", "at the lowest level: unchanged"},
        {"", 0, "Low", "empty: no change, name shown again"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.set) + ": " + step.reason);
        // Overwriting the text proves that ChangeGraphics writes the name again even when the
        // level does not change.
        menu->txtGraphics->text = "stale";
        menu->ChangeGraphics(step.set);
        EXPECT_EQ(engine.quality().level(), step.level);
        EXPECT_EQ(menu->txtGraphics->text, step.shown);
    }
    EXPECT_EQ(menu->GetQualityName(2), "High");
    EXPECT_EQ(menu->GetQualityName(3), "") << "no such level";
    EXPECT_EQ(menu->GetQualityName(-1), "");
}

TEST_F(MenuManagerTest, ModeButtonStoresTheModeAndStartsTheGameplayScene) {
    struct Case {
        const char* mode;
        bool clockShown;
    };
    for (const Case& c : std::vector<Case>{{"TimeMode", true}, {"FreeMode", false}, {"", false}}) {
        SCOPED_TRACE(c.mode);
        // The pass before ended in the gameplay scene, so the menu has to be loaded again to get a
        // live menu pointer.
        startMenu();
        menu->SwitchToSelection(c.mode);
        // The mode is stored before the scene changes, since the clock of the new scene reads it
        // to decide whether to show itself.
        EXPECT_EQ(engine.settings().getString("GameMode"), c.mode);
        frame();
        EXPECT_EQ(engine.scenes().activeIndex(), 1);
        ASSERT_TRUE(TimerScript::Instance);
        EXPECT_EQ(TimerScript::Instance->object().activeSelf(), c.clockShown);
    }
}

TEST_F(MenuManagerTest, SoundOffInTheMenuStartsTheLevelWithSoundOff) {
    startMenu();
    menu->chkSoundT->setIsOn(false);
    menu->SwitchToSelection("FreeMode");
    frame();
    ASSERT_TRUE(GameManager::Instance);
    EXPECT_FALSE(GameManager::Instance->chkSoundT->isOn());
    EXPECT_TRUE(GameManager::Instance->chkMusicT->isOn());

    // And back: the gameplay scene's choice reaches the menu.
    GameManager::Instance->chkSoundT->setIsOn(true);
    // The toggles are now the reverse of what the menu left. The menu is rebuilt with both on, so
    // a music toggle that is off can only come from the settings.
    GameManager::Instance->chkMusicT->setIsOn(false);
    GameManager::Instance->BackToMenu();
    frame();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->chkSoundT->isOn());
    EXPECT_FALSE(menu->chkMusicT->isOn());
}

} // namespace
} // namespace game
