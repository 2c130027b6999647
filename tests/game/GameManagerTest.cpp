/*
 * Drives GameManager through its toggles, cargo counter, results panel, pause calls and scene
 * loading on a running engine. ManagerRig::build creates and wires what a manager needs, and the
 * next flush or frame runs the manager's creation handler. Preferences are kept as texts in the
 * stored settings, pausing works through the engine's time scale, and the current manager is
 * reached through the static Instance. The preference and results tables make a new scene for each
 * row, so no row sees what another one stored.
 */
#include "game/GameManager.h"

#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

// A gameplay manager with its results panel (hidden), texts and the two toggles, whose
// starting states the scene chooses.
struct ManagerRig {
    // These pointers own nothing: the engine created the objects. They dangle once their objects
    // are destroyed, so a rig must not be used after its scene has been reloaded.
    eng::GameObject* panel = nullptr;
    eng::Text* collected = nullptr;
    eng::Text* money = nullptr;
    eng::Text* cargo = nullptr;
    eng::Toggle* sound = nullptr;
    eng::Toggle* music = nullptr;
    GameManager* manager = nullptr;

    // Builds the rig; the manager's creation handler runs at the engine's next flush.
    static ManagerRig build(eng::Engine& engine, bool soundOn = true, bool musicOn = true) {
        ManagerRig rig;
        rig.panel = &engine.createObject("panelGameOver");
        rig.collected =
            &engine.createObject("txtCollected", &rig.panel->node()).addComponent<eng::Text>();
        rig.money = &engine.createObject("txtMoney", &rig.panel->node()).addComponent<eng::Text>();
        rig.cargo = &engine.createObject("cargo").addComponent<eng::Text>();
        rig.sound = &engine.createObject("chkSound").addComponent<eng::Toggle>(soundOn);
        rig.music = &engine.createObject("chkMusic").addComponent<eng::Toggle>(musicOn);
        rig.panel->setActive(false);

        // The fields below are set after addComponent but before the next flush. A flush in
        // between would run the creation handler while the toggles and texts are still unassigned.
        GameManager& manager = engine.createObject("GameManager").addComponent<GameManager>();
        manager.panelGameOver = rig.panel;
        manager.txtCollected = rig.collected;
        manager.txtMoney = rig.money;
        manager.cargo = rig.cargo;
        manager.chkSoundT = rig.sound;
        manager.chkMusicT = rig.music;
        rig.manager = &manager;
        return rig;
    }
};

// Keeps a missing key apart from a stored empty text, so a test can show that nothing was written
// at all.
std::optional<std::string> stored(eng::StoredSettings& settings, const char* key) {
    if (!settings.hasKey(key)) {
        return std::nullopt;
    }
    return settings.getString(key);
}

struct GameManagerTest : ::testing::Test, eng::test::SceneFixture {};

TEST(GameManagerCreationTest, RestoresTogglesFromStoredPreferences) {
    using Text = std::optional<std::string>;
    struct Case {
        Text soundStored, musicStored; // before the level starts
        bool soundScene, musicScene; // toggle states the scene set
        bool soundOn, musicOn; // after creation
        Text soundAfter, musicAfter; // stored after creation
        const char* reason;
    };
    const std::vector<Case> cases = {
        {{}, {}, true, true, true, true, {}, {}, "absent: on; no change, so nothing stored"},
        {{},
         {},
         false,
         false,
         true,
         true,
         "true",
         "true",
         "absent switches an off toggle on, whose event stores \"true\" back"},
        {"false", "false", true, true, false, false, "false", "false", "stored false: off"},
        {"true", "true", false, false, true, true, "true", "true", "stored true: on"},
        {"false", {}, true, false, false, true, "false", "true", "each key feeds its toggle"},
        {{}, "false", true, true, true, false, {}, "false", "music alone off"},
        {"maybe", "1", false, true, false, true, "maybe", "1", "other texts leave the scene's"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        eng::test::SceneFixture scene;
        eng::StoredSettings& settings = scene.engine.settings();
        // An empty optional leaves the key absent, which is a case of its own: the toggle then
        // ends up on, whatever state the scene gave it.
        if (c.soundStored) {
            settings.setString("chkSounds", *c.soundStored);
        }
        if (c.musicStored) {
            settings.setString("chkMusic", *c.musicStored);
        }
        ManagerRig rig = ManagerRig::build(scene.engine, c.soundScene, c.musicScene);
        // Only the creation handlers run here, not a whole frame, so the restored states must come
        // from creation itself.
        scene.engine.flushCreations();
        EXPECT_EQ(rig.sound->isOn(), c.soundOn);
        EXPECT_EQ(rig.music->isOn(), c.musicOn);
        // A text is written back only through a toggle's change event. "maybe" changes nothing, so
        // the off toggle stays off and the text stays "maybe"; an absent key with an off toggle
        // ends as "true".
        EXPECT_EQ(stored(settings, "chkSounds"), c.soundAfter);
        EXPECT_EQ(stored(settings, "chkMusic"), c.musicAfter);
    }
}

TEST_F(GameManagerTest, TogglesRecordThePreferences) {
    ManagerRig rig = ManagerRig::build(engine);
    frame();
    rig.sound->setIsOn(false);
    EXPECT_EQ(stored(engine.settings(), "chkSounds"), "false");
    // Both toggles start on with absent keys, which stores nothing. The music key must still be
    // missing after the sound toggle changes, since each toggle writes only its own key.
    EXPECT_FALSE(engine.settings().hasKey("chkMusic"));
    rig.music->setIsOn(false);
    rig.sound->setIsOn(true);
    EXPECT_EQ(stored(engine.settings(), "chkSounds"), "true");
    EXPECT_EQ(stored(engine.settings(), "chkMusic"), "false");

    // Direct calls, as the scene's own bindings would make them.
    rig.manager->ToggleMusic(true);
    EXPECT_EQ(stored(engine.settings(), "chkMusic"), "true");
}

TEST_F(GameManagerTest, ClaimsInstanceAndStartsAtNormalSpeed) {
    // Time is stopped before the manager exists, so the scale of 1 after the frame must come from
    // the manager's start.
    engine.time().setTimeScale(0.f);
    ManagerRig first = ManagerRig::build(engine);
    frame();
    EXPECT_EQ(GameManager::Instance.get(), first.manager);
    EXPECT_EQ(engine.time().timeScale(), 1.f);

    ManagerRig second = ManagerRig::build(engine);
    frame();
    EXPECT_EQ(GameManager::Instance.get(), second.manager) << "a later manager replaces";
    engine.destroy(&second.manager->object());
    frame();
    // The first manager still exists here, but Instance becomes empty and does not fall back to
    // it.
    EXPECT_FALSE(GameManager::Instance);
}

TEST(GameManagerResultsTest, ResultsPanelShowsCountAndMoney) {
    struct Case {
        int deliveries;
        int moneyForOneCargo;
        const char* collected;
        const char* money;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {0, 10, "0", "0", "lost with no deliveries"},
        {7, 10, "7", "70", "default money per item"},
        {1234, 100, "1234", "123400", "decimal without grouping"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        eng::test::SceneFixture scene;
        ManagerRig rig = ManagerRig::build(scene.engine);
        rig.manager->moneyForOneCargo = c.moneyForOneCargo;
        scene.frame();
        for (int i = 0; i < c.deliveries; ++i) {
            rig.manager->AddCargo();
        }
        // The running counter is written by AddCargo and not at creation, so it is still empty
        // after no deliveries, while the results panel shows "0" in the same case.
        EXPECT_EQ(rig.cargo->text, c.deliveries == 0 ? "" : c.collected);
        EXPECT_FALSE(rig.panel->activeSelf());

        rig.manager->GameOver();
        EXPECT_EQ(rig.collected->text, c.collected);
        // Money is the count times moneyForOneCargo: 7 deliveries at 10 give "70", and 1234 at 100
        // give "123400".
        EXPECT_EQ(rig.money->text, c.money);
        EXPECT_TRUE(rig.panel->activeSelf());
        EXPECT_EQ(scene.engine.time().timeScale(), 0.f);
    }
}

TEST_F(GameManagerTest, RepeatedGameOverRewritesTheSameResults) {
    ManagerRig rig = ManagerRig::build(engine);
    frame();
    rig.manager->AddCargo();
    rig.manager->AddCargo();
    rig.manager->GameOver();
    // Spoiling the text and hiding the panel forces the second GameOver to do its work again. Two
    // items at the default 10 must still give 20, so repeating the call adds nothing to the count.
    rig.collected->text = "stale";
    rig.panel->setActive(false);
    rig.manager->GameOver();
    EXPECT_EQ(rig.collected->text, "2");
    EXPECT_EQ(rig.money->text, "20");
    EXPECT_TRUE(rig.panel->activeSelf());
    EXPECT_EQ(rig.cargo->text, "2");
}

TEST_F(GameManagerTest, PauseFreezesGameTimeUntilResumed) {
    struct Step {
        void (GameManager::*operation)();
        float timeScale;
        const char* name;
    };
    const std::vector<Step> steps = {
        {&GameManager::Pause, 0.f, "Pause"},       {&GameManager::Unpause, 1.f, "Unpause"},
        {&GameManager::GameWin, 0.f, "GameWin"},   {&GameManager::Unpause, 1.f, "Unpause"},
        {&GameManager::GameOver, 0.f, "GameOver"},
    };
    ManagerRig rig = ManagerRig::build(engine);
    frame();
    // The steps share one manager, so each Unpause starts from the freeze that the step before it
    // left behind.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        (rig.manager->*step.operation)();
        const double before = engine.time().time();
        frame(0.1f);
        EXPECT_EQ(engine.time().timeScale(), step.timeScale);
        EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.1f * step.timeScale);
        // A frame of 0.1 s moves the game clock by 0.1 at scale 1 and by nothing at scale 0. The
        // tolerance covers the difference between the float 0.1f and the double 0.1.
        EXPECT_NEAR(engine.time().time() - before, 0.1 * step.timeScale, 1e-6);
    }
    EXPECT_FALSE(engine.application().quitRequested());
    rig.manager->QuitGame();
    EXPECT_TRUE(engine.application().quitRequested());
}

// Build list: 0 the menu, 1 the level, which counts its builds.
struct GameManagerScenesTest : GameManagerTest {
    GameManagerScenesTest() {
        engine.scenes().add("Menu", [](eng::Engine& e) { e.createObject("Menu"); });
        engine.scenes().add("Level", [this](eng::Engine& e) {
            ++levelBuilds;
            ManagerRig::build(e);
        });
        engine.scenes().load(1);
        // Lets the loaded level's manager run its creation handler, so that the tests find
        // Instance set.
        frame();
    }
    int levelBuilds = 0;
};

TEST_F(GameManagerScenesTest, RestartFromPauseReloadsTheLevelAtNormalSpeed) {
    // A Ref, unlike a raw pointer, can still be tested after the reload has destroyed the manager.
    const eng::Ref<GameManager> first = GameManager::Instance;
    first->AddCargo();
    first->Pause();
    frame();
    first->Restart();
    // Read before the next frame, so Restart itself must have lifted the pause. Later the new
    // manager's start would set the scale to 1 as well and hide a missing reset.
    EXPECT_EQ(engine.time().timeScale(), 1.f);
    frame();
    // One build comes from the fixture's constructor and one from the restart.
    EXPECT_EQ(levelBuilds, 2);
    EXPECT_EQ(engine.scenes().activeIndex(), 1);
    EXPECT_FALSE(first) << "destroyed with its scene";
    ASSERT_TRUE(GameManager::Instance);
    EXPECT_EQ(GameManager::Instance->cargo->text, "") << "the count starts afresh";
    EXPECT_EQ(engine.time().timeScale(), 1.f);
}

TEST_F(GameManagerScenesTest, BackToMenuFromPauseLoadsBuildIndexZero) {
    GameManager::Instance->Pause();
    GameManager::Instance->BackToMenu();
    // The menu scene has no manager to restore the speed, so BackToMenu must do it, or the menu
    // would run with time frozen.
    EXPECT_EQ(engine.time().timeScale(), 1.f);
    frame();
    EXPECT_EQ(engine.scenes().activeIndex(), 0);
    EXPECT_FALSE(GameManager::Instance);
    EXPECT_GT(engine.time().deltaTime(), 0.f);
}

} // namespace
} // namespace game
