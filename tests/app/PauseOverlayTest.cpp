#include "app/PauseOverlay.h"
#include "app/KeyLayoutInput.h"
#include "keys/KeyController.h"
#include "platform/input/ScriptedInputSource.h"
#include "scenes/SceneList.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace app {
namespace {

class PauseOverlayTest : public eng::test::SceneFixture, public ::testing::Test {
  protected:
    eng::ScriptedInputSource device;
    KeyLayoutInput layout{engine, device, KeyRemap{}};
    PauseOverlay overlay{layout};
};

TEST_F(PauseOverlayTest, PausingStopsGameTimeAndEscLeadsBackPageByPageToTheGame) {
    engine.time().setTimeScale(0.5f);
    overlay.escape(engine);
    EXPECT_TRUE(overlay.isOpen());
    EXPECT_EQ(engine.time().timeScale(), 0.f);
    overlay.open(engine); // opening twice keeps the first saved scale
    overlay.showPage(PauseOverlay::Page::Controls);
    overlay.escape(engine);
    EXPECT_TRUE(overlay.isOpen()) << "Esc on a page goes back to the first page";
    EXPECT_EQ(overlay.page(), PauseOverlay::Page::Menu);
    overlay.escape(engine);
    EXPECT_FALSE(overlay.isOpen());
    EXPECT_EQ(engine.time().timeScale(), 0.5f);
}

TEST_F(PauseOverlayTest, RestartAndMainMenuLoadAtFullSpeed) {
    scenes::registerScenes(engine.scenes());
    engine.scenes().load("TruckCrane");
    frame();
    overlay.open(engine);
    overlay.restart(engine);
    frame();
    EXPECT_FALSE(overlay.isOpen());
    EXPECT_EQ(engine.time().timeScale(), 1.f);
    EXPECT_EQ(engine.scenes().activeIndex(), 3);
    overlay.open(engine);
    overlay.toMainMenu(engine);
    frame();
    EXPECT_EQ(engine.scenes().activeIndex(), 0);
    EXPECT_EQ(engine.time().timeScale(), 1.f);
}

TEST_F(PauseOverlayTest, ARebindingGoesToTheLevelsRecordAndTheKeyFile) {
    const auto folder = std::filesystem::temp_directory_path() / "cranesim-pause-rebind";
    std::filesystem::remove_all(folder);
    layout.setKeyFile(folder / kKeyRemapFileName);
    scenes::registerScenes(engine.scenes());
    engine.scenes().load("TruckCrane");
    engine.setInputSource(&layout);
    frame();
    ASSERT_NE(layout.keyController(), nullptr);
    ASSERT_TRUE(layout.rebind(*findKeyBinding("arrowUp"), eng::KeyCode::U));
    EXPECT_EQ(layout.keyController()->arrowUp, eng::KeyCode::U);
    EXPECT_EQ(KeyRemap::load(folder / kKeyRemapFileName).assignments().size(), 1u);
    engine.setInputSource(nullptr);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace app
