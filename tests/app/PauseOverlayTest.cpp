/*
 * Drives the pause overlay with no window. Opening it stores the time scale and sets it to 0, and
 * closing it puts the stored scale back. Esc leads from a page to the first page and then to the
 * game, or straight out when the settings were opened alone. The menu's actions are followed to
 * where they take effect: the active scene, the ad script and the stored settings, and the level's
 * KeyController together with the key file. One test draws pages through ImGui and counts heap
 * allocations.
 */
#include "app/PauseOverlay.h"
#include "ads/GoogleMobileAdsScript.h"
#include "app/KeyLayoutInput.h"
#include "keys/KeyController.h"
#include "platform/input/ScriptedInputSource.h"
#include "remote/MainRemoteManager.h"
#include "scenes/SceneList.h"
#include "support/AllocationCounter.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>
#include <filesystem>

namespace app {
namespace {

class PauseOverlayTest : public eng::test::SceneFixture, public ::testing::Test {
  protected:
    // The order of these members matters: the layout is built from the device and the overlay from
    // the layout, so each must be made before its user and outlive it. The engine comes from the
    // base class and exists before all three.
    eng::ScriptedInputSource device;
    KeyLayoutInput layout{engine, device, KeyRemap{}};
    PauseOverlay overlay{layout};
};

TEST_F(PauseOverlayTest, PausingStopsGameTimeAndEscLeadsBackPageByPageToTheGame) {
    // Half speed, so that closing is seen to restore the stored scale and not simply to set 1.
    engine.time().setTimeScale(0.5f);
    overlay.escape(engine);
    EXPECT_TRUE(overlay.isOpen());
    EXPECT_EQ(engine.time().timeScale(), 0.f);
    // Storing the scale again here would keep the paused 0, and the game would stay frozen after
    // the menu closes.
    overlay.open(engine); // opening twice keeps the first saved scale
    overlay.showPage(PauseOverlay::Page::Controls);
    overlay.escape(engine);
    EXPECT_TRUE(overlay.isOpen()) << "Esc on a page goes back to the first page";
    EXPECT_EQ(overlay.page(), PauseOverlay::Page::Menu);
    overlay.escape(engine);
    EXPECT_FALSE(overlay.isOpen());
    EXPECT_EQ(engine.time().timeScale(), 0.5f);
}

TEST_F(PauseOverlayTest, TheSettingsPageAloneClosesOnEscOrBack) {
    overlay.openSettings(engine);
    EXPECT_EQ(overlay.page(), PauseOverlay::Page::Settings);
    EXPECT_EQ(engine.time().timeScale(), 0.f);
    overlay.escape(engine);
    EXPECT_FALSE(overlay.isOpen()) << "no pause menu behind a menu's settings";
    EXPECT_EQ(engine.time().timeScale(), 1.f);

    overlay.open(engine);
    overlay.showPage(PauseOverlay::Page::Settings);
    overlay.escape(engine);
    EXPECT_EQ(overlay.page(), PauseOverlay::Page::Menu) << "opened as the pause menu: back to it";
}

// ImGui's own heap, counted with ours.
void* countedAlloc(std::size_t size, void*) {
    eng::test::noteAllocation();
    return std::malloc(size);
}
void countedFree(void* memory, void*) {
    std::free(memory);
}

// An ImGui frame loop with no window: the pages draw into draw lists nobody renders.
class ImGuiFrames {
  public:
    ImGuiFrames() {
        // The allocators must be set before the context is made, because the context itself is
        // allocated through them and has to be freed by the matching function.
        ImGui::SetAllocatorFunctions(countedAlloc, countedFree);
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // With no file name ImGui neither reads nor writes its layout file, so a run leaves
        // nothing behind and starts from the same state.
        io.IniFilename = nullptr;
        // No backend fills these in, and NewFrame needs a display size and a time step above zero.
        io.DisplaySize = ImVec2(1280.f, 720.f);
        io.DeltaTime = 1.f / 60.f;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        // Asking for the pixels builds the font atlas, which must exist before the first NewFrame;
        // the pixels themselves are not used.
        io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    }
    ~ImGuiFrames() { ImGui::DestroyContext(); }
    template <class Draw> void frame(Draw&& draw) {
        ImGui::NewFrame();
        draw();
        ImGui::Render();
    }
};

// The pages' words are made when a page opens (or a key changes), not in every frame.
TEST_F(PauseOverlayTest, OpenPagesDrawWithoutHeapAllocation) {
    scenes::registerScenes(engine.scenes());
    engine.setInputSource(&layout);
    engine.scenes().load("TruckCrane");
    frame();
    const game::KeyController* keys = layout.keyController();
    ASSERT_NE(keys, nullptr);
    ImGuiFrames imgui;
    overlay.open(engine);
    for (PauseOverlay::Page page : {PauseOverlay::Page::Controls, PauseOverlay::Page::Settings}) {
        SCOPED_TRACE(static_cast<int>(page));
        overlay.showPage(page);
        const auto draw = [&] { overlay.draw(engine, keys, 1280.f, 720.f, nullptr); };
        // This first frame also proves that the counter sees the page's work; a counter that
        // stayed at zero would pass the check below for the wrong reason.
        EXPECT_GT(eng::test::countAllocations([&] { imgui.frame(draw); }), 0)
            << "the page's words are made as it opens";
        for (int i = 0; i < 3; ++i) {
            imgui.frame(draw); // ImGui sizes its buffers for the page
        }
        EXPECT_EQ(eng::test::countAllocations([&] {
                      for (int i = 0; i < 30; ++i) {
                          imgui.frame(draw);
                      }
                  }),
                  0);
    }
    ASSERT_TRUE(overlay.drawnButton("Back").has_value());
    // The layout is a member of this fixture and is destroyed before the engine in the base class,
    // so the engine has to let go of it first.
    engine.setInputSource(nullptr);
}

TEST_F(PauseOverlayTest, RestartAndMainMenuLoadAtFullSpeed) {
    scenes::registerScenes(engine.scenes());
    engine.scenes().load("TruckCrane");
    frame();
    overlay.open(engine);
    overlay.restart(engine);
    frame();
    // Nothing here closes the overlay explicitly: restart does so itself, and time must not stay
    // at the 0 that open set.
    EXPECT_FALSE(overlay.isOpen());
    EXPECT_EQ(engine.time().timeScale(), 1.f);
    EXPECT_EQ(engine.scenes().activeIndex(), 3);
    overlay.open(engine);
    overlay.toMainMenu(engine);
    frame();
    EXPECT_EQ(engine.scenes().activeIndex(), 0);
    EXPECT_EQ(engine.time().timeScale(), 1.f);
}

TEST_F(PauseOverlayTest, RemoveAdsReachesTheAdControllerOnceItExists) {
    overlay.removeAds(); // before the controller is made: nothing to remove yet
    EXPECT_FALSE(engine.settings().hasKey("RemoveAds"));

    auto& manager = addObjectWith<game::MainRemoteManager>("MainRemoteManager");
    // Disabled, so that the manager serves here as a mere holder of the flags set below.
    manager.setEnabled(false);
    game::MainRemoteManager::MRM = &manager;
    manager.AdmobBannerActive = manager.AdmobGecisActive = manager.AdmobRewardActive = true;
    auto& ads = addObjectWith<game::GoogleMobileAdsScript>("GoogleMobileAds");
    frame();
    // Without this check, ads that were never switched on would look the same as ads that were
    // removed.
    ASSERT_TRUE(ads.BannerActive && ads.InterstitialActive);
    overlay.removeAds();
    EXPECT_EQ(engine.settings().getInt("RemoveAds"), 1);
    EXPECT_FALSE(ads.BannerActive || ads.InterstitialActive);
    EXPECT_TRUE(ads.RewardedActive);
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
    // One assignment: the file holds the changed binding, not the whole table of keys.
    EXPECT_EQ(KeyRemap::load(folder / kKeyRemapFileName).assignments().size(), 1u);
    engine.setInputSource(nullptr);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace app
