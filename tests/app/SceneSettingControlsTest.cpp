#include "app/SceneSettingControls.h"
#include "game/GameManager.h"
#include "game/MenuManager.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/SceneList.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace app {
namespace {

class SceneSettingControlsTest : public eng::test::SceneFixture, public ::testing::Test {
  protected:
    SceneSettingControlsTest() { scenes::registerScenes(engine.scenes()); }
    void enter(const char* scene) {
        engine.scenes().load(scene);
        frame();
        controls.find(engine);
    }
    SceneSettingControls controls;
};

// The settings page works the menu's own toggles and quality steps, so the manager stores the
// choice and its quality name follows.
TEST_F(SceneSettingControlsTest, InTheMenuThePageWorksTheMenusTogglesAndQualitySteps) {
    enter("Giris");
    auto* menu = engine.findObjectOfType<game::MenuManager>();
    ASSERT_NE(menu, nullptr);
    controls.setSound(engine.settings(), false);
    EXPECT_FALSE(menu->chkSoundT->isOn());
    EXPECT_EQ(engine.settings().getString("chkSounds"), "false");
    EXPECT_TRUE(menu->chkMusicT->isOn());

    engine.quality().setLevel(1);
    controls.stepQuality(engine, false);
    EXPECT_EQ(engine.quality().level(), 0);
    EXPECT_EQ(menu->txtGraphics->text, engine.quality().levelName());
}

// In the forklift level the page's switch is the manager's toggle, and the next level's
// manager starts from the stored choice.
TEST_F(SceneSettingControlsTest, InTheForkliftLevelThePageWorksTheManagersToggles) {
    enter("Forklift");
    game::GameManager* manager = game::GameManager::Instance.get();
    ASSERT_NE(manager, nullptr);
    controls.setMusic(engine.settings(), false);
    EXPECT_FALSE(manager->chkMusicT->isOn());
    EXPECT_EQ(engine.settings().getString("chkMusic"), "false");
    manager->Restart();
    frame();
    ASSERT_NE(game::GameManager::Instance.get(), nullptr);
    EXPECT_FALSE(game::GameManager::Instance->chkMusicT->isOn());
    EXPECT_TRUE(game::GameManager::Instance->chkSoundT->isOn());
}

// A crane level has no manager of its own: the stored choice and the engine's quality.
TEST_F(SceneSettingControlsTest, WithoutAManagerThePageSetsTheStoredChoiceAndTheEngineQuality) {
    enter("TruckCrane");
    controls.setSound(engine.settings(), false);
    EXPECT_EQ(engine.settings().getString("chkSounds"), "false");
    controls.setSound(engine.settings(), true);
    EXPECT_EQ(engine.settings().getString("chkSounds"), "true");
    engine.quality().setLevel(0);
    controls.stepQuality(engine, true);
    EXPECT_EQ(engine.quality().level(), 1);
}

} // namespace
} // namespace app
