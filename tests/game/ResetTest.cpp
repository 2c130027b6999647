/*
 * Checks that pressing R rebuilds the active level once per press and that Reset itself does not
 * touch the time scale. The level's scene builder counts its runs in builds, which is 1 after
 * buildLevels, so 2 means exactly one reload. The key is noticed in one frame and the scene
 * rebuilt in the next, so at least two frames must follow a press.
 */
#include "game/Reset.h"

#include "game/GameManager.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Build list: 0 the menu, 1 a level with Reset (and, when withManager, a GameManager).
struct ResetTest : ::testing::Test, eng::test::SceneFixture {
    void buildLevels(bool withManager) {
        engine.scenes().add("Menu", [](eng::Engine& e) { e.createObject("Menu"); });
        engine.scenes().add("Level", [this, withManager](eng::Engine& e) {
            ++builds;
            e.createObject("Reset").addComponent<Reset>();
            if (withManager) {
                GameManager& manager = e.createObject("GameManager").addComponent<GameManager>();
                manager.chkSoundT = &e.createObject("sound").addComponent<eng::Toggle>();
                manager.chkMusicT = &e.createObject("music").addComponent<eng::Toggle>();
                manager.cargo = &e.createObject("cargo").addComponent<eng::Text>();
            }
        });
        // Starting at index 1 tells a reload of the active level apart from a jump to the first
        // scene.
        engine.scenes().load(1);
        frame();
    }
    int builds = 0;
};

TEST_F(ResetTest, RWhilePausedReloadsTheLevelAtNormalSpeed) {
    buildLevels(true);
    // Gives the old manager a cargo count, so the empty text at the end shows that a new manager
    // took its place.
    GameManager::Instance->AddCargo();
    GameManager::Instance->Pause();
    frame();

    tap(eng::KeyCode::R);
    frame(); // R pressed: the load is requested
    EXPECT_EQ(engine.time().timeScale(), 0.f) << "Reset leaves the time scale alone";
    frame(); // the level is rebuilt
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(engine.scenes().activeIndex(), 1);
    EXPECT_EQ(engine.time().timeScale(), 1.f) << "set by the new level's GameManager";
    EXPECT_EQ(GameManager::Instance->cargo->text, "");
}

TEST_F(ResetTest, HoldingRReloadsOnceAndOtherKeysNever) {
    buildLevels(false);
    press(eng::KeyCode::T);
    frames(3);
    EXPECT_EQ(builds, 1);

    press(eng::KeyCode::R);
    // The key stays down across the rebuild, and the new Reset must not take it for a fresh press.
    frames(6);
    EXPECT_EQ(builds, 2) << "only the frame R went down counts";
    release(eng::KeyCode::R);
    frames(2);
    EXPECT_EQ(builds, 2);
}

TEST_F(ResetTest, WithoutAManagerThePauseOutlivesTheReload) {
    buildLevels(false);
    // The time scale belongs to the engine and not to the scene, so without a GameManager to set
    // it to 1 it stays at 0.
    engine.time().setTimeScale(0.f);
    tap(eng::KeyCode::R);
    frames(2);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(engine.time().timeScale(), 0.f);
}

} // namespace
} // namespace game
