/*
 * Checks the countdown clock, which is shown only when the stored mode is exactly "TimeMode" and
 * runs down only while TimedMode is set. In each frame it writes its value first and steps it
 * afterwards, so the text is one step behind the value. At zero it calls the manager's game over,
 * which shows the panel and sets the time scale to 0. TimedLevel stores the mode and wires all
 * objects before it flushes the pending creations, and tests then set TimerValue and TimedMode
 * directly.
 */
#include "game/TimerScript.h"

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

// A timed forklift level's clock beside its gameplay manager and results panel.
struct TimedLevel {
    explicit TimedLevel(std::optional<std::string> gameMode = "TimeMode") {
        // No value leaves the key absent, which is a different case from storing an empty string.
        if (gameMode) {
            scene.engine.settings().setString("GameMode", *gameMode);
        }
        eng::GameObject& panelObject = scene.object("panelGameOver");
        panel = &panelObject;
        manager = &scene.addObjectWith<GameManager>("GameManager");
        manager->panelGameOver = &panelObject;
        manager->txtCollected = &scene.add<eng::Text>(scene.object("collected", &panelObject));
        manager->txtMoney = &scene.add<eng::Text>(scene.object("money", &panelObject));
        manager->cargo = &scene.addObjectWith<eng::Text>("cargo");
        manager->chkSoundT = &scene.addObjectWith<eng::Toggle>("sound");
        manager->chkMusicT = &scene.addObjectWith<eng::Toggle>("music");
        // Hidden at the start, because the tests take a visible panel as the sign that the level
        // has ended.
        panelObject.setActive(false);

        eng::GameObject& clockObject = scene.object("Timer");
        text = &scene.add<eng::Text>(clockObject);
        clock = &scene.add<TimerScript>(clockObject);
        clock->txtTimer = text;
        clock->_gamemanager = manager;
        // Comes after the wiring, and lets a test see whether the clock is shown without running a
        // frame that would also step it.
        scene.engine.flushCreations();
    }

    eng::test::SceneFixture scene;
    eng::GameObject* panel = nullptr;
    GameManager* manager = nullptr;
    eng::Text* text = nullptr;
    TimerScript* clock = nullptr;
};

TEST(TimerScriptTest, OnlyTimeModeShowsTheClock) {
    struct Case {
        std::optional<std::string> mode;
        bool shown;
    };
    const std::vector<Case> cases = {
        {std::nullopt, false}, {"", false},          {"Free", false},
        {"timemode", false},   {"TimeMode ", false}, {"TimeMode", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode.value_or("(absent)"));
        TimedLevel level(c.mode);
        EXPECT_EQ(TimerScript::Instance.get(), level.clock);
        EXPECT_EQ(level.clock->object().activeSelf(), c.shown);

        // Short enough to run out within the ten frames below if the clock is active.
        level.clock->TimerValue = 0.05f;
        level.clock->TimedMode = true; // as a pick-up would set it
        level.scene.frames(10);
        EXPECT_EQ(level.panel->activeSelf(), c.shown) << "a hidden clock never ends the level";
        EXPECT_EQ(level.scene.engine.time().timeScale(), c.shown ? 0.f : 1.f);
    }
}

TEST(TimerScriptTest, StandsStillUntilTimedModeAndShowsN2) {
    TimedLevel level;
    // Picked to show the grouping comma and the two decimals: 1234.5 becomes "1,234.50".
    level.clock->TimerValue = 1234.5f;
    level.scene.frames(5);
    EXPECT_EQ(level.text->text, "1,234.50");
    EXPECT_FLOAT_EQ(level.clock->TimerValue, 1234.5f);

    level.clock->TimedMode = true;
    // Five steps of 0.25 take off 1.25, which leaves 1233.25. The last frame wrote its text before
    // its own step, at 1233.50.
    level.scene.frames(5, 0.25f);
    EXPECT_FLOAT_EQ(level.clock->TimerValue, 1233.25f);
    EXPECT_EQ(level.text->text, "1,233.50") << "written before the step";
}

TEST(TimerScriptTest, DeliveryAddsBonusAndStopsUntilNextPickUp) {
    TimedLevel level;
    level.clock->TimerValue = 10.f;
    level.clock->TimedMode = true;
    // Eight steps of 0.25 take 2 from 10.
    level.scene.frames(8, 0.25f);
    EXPECT_FLOAT_EQ(level.clock->TimerValue, 8.f);

    // A delivery, as the forklift cycle makes it.
    level.clock->TimedMode = false;
    level.clock->TimerValue += 30;
    // Five seconds pass with TimedMode off, so the value stays at 8 + 30 = 38.
    level.scene.frames(20, 0.25f);
    EXPECT_FLOAT_EQ(level.clock->TimerValue, 38.f);
    EXPECT_EQ(level.text->text, "38.00");

    level.clock->TimedMode = true; // the next pick-up
    level.scene.frames(2, 0.25f);
    EXPECT_FLOAT_EQ(level.clock->TimerValue, 37.5f);
}

TEST(TimerScriptTest, TextLagsOneFrameBehindTheExpiry) {
    TimedLevel level;
    // Less than one step of 0.02, so the plain difference would be -0.01. The value must stop at 0
    // instead.
    level.clock->TimerValue = 0.01f;
    level.clock->TimedMode = true;
    level.scene.frame(0.02f);
    EXPECT_EQ(level.text->text, "0.01");
    EXPECT_EQ(level.clock->TimerValue, 0.f);
    EXPECT_TRUE(level.panel->activeSelf());
    EXPECT_EQ(level.scene.engine.time().timeScale(), 0.f);

    // The time scale is 0 by now, yet the clock is still updated and its text catches up with the
    // value.
    level.scene.frame(0.02f);
    EXPECT_EQ(level.text->text, "0.00");
}

TEST(TimerScriptTest, ExpiredClockCallsGameOverEveryFrame) {
    TimedLevel level;
    // One cargo gives the results panel something to show: a count of 1 and money of 10.
    level.manager->AddCargo();
    level.clock->TimerValue = 0.5f;
    level.clock->TimedMode = true;
    level.scene.runFor(1.f);
    ASSERT_TRUE(level.panel->activeSelf());
    EXPECT_EQ(level.manager->txtMoney->text, "10");

    for (int i = 0; i < 3; ++i) {
        // Hiding the panel and clearing the text undoes the last game over, so only a new call in
        // the next frame can bring them back.
        level.panel->setActive(false);
        level.manager->txtCollected->text.clear();
        level.scene.frame();
        EXPECT_TRUE(level.panel->activeSelf()) << "frame " << i;
        EXPECT_EQ(level.manager->txtCollected->text, "1");
        EXPECT_EQ(level.clock->TimerValue, 0.f);
    }

    // Resuming with the clock still running ends the level again in the next frame.
    level.manager->Unpause();
    // TimerValue is still 0 and TimedMode still set, so one frame is enough to stop the time
    // again.
    level.scene.frame();
    EXPECT_EQ(level.scene.engine.time().timeScale(), 0.f);
}

} // namespace
} // namespace game
