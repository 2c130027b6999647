#include "ads/GoogleMobileAdsScript.h"
#include "app/KeyLayoutInput.h"
#include "keys/KeyController.h"
#include "platform/ads/Ad.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/ScriptedAdsBackend.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Text.h"
#include "remote/MainRemoteManager.h"
#include "scenes/SceneList.h"
#include "scenes/forklift/ForkliftScene.h"
#include "support/AllocationCounter.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace app {
namespace {

// Levels played for some seconds with their HUD up, counting heap allocations over frames in
// steady state: labels, clocks and lines are written into storage made at start-up.
class HudSteadyStateAllocationTest : public eng::test::SceneFixture, public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.f / 60.f;

    HudSteadyStateAllocationTest() {
        scenes::registerScenes(engine.scenes());
        engine.setInputSource(&layout);
    }

    // Runs `warmup` frames, then counts the allocations of `measured` more; `drive` runs
    // before each frame.
    long long allocationsAfterWarmup(
        int warmup, int measured, const std::function<void()>& drive = [] {}) {
        for (int i = 0; i < warmup; ++i) {
            drive();
            frame(kFrame);
        }
        return eng::test::countAllocations([&] {
            for (int i = 0; i < measured; ++i) {
                drive();
                frame(kFrame);
            }
        });
    }
    std::string shownText(const char* name) const {
        const eng::GameObject* object = engine.find(name);
        const auto* text = object != nullptr ? object->getComponent<eng::Text>() : nullptr;
        return text != nullptr ? text->text : std::string();
    }
    void startCraneMode() {
        engine.scenes().load("TruckCrane");
        frame(kFrame);
        ASSERT_NE(layout.keyController(), nullptr);
        device.tap(eng::KeyCode::E); // the crane's engine
        frames(5, kFrame);
        device.tap(layout.keyController()->onOffCrane);
        frame(kFrame);
        ASSERT_NE(engine.find("HookReleaseButton"), nullptr) << "crane mode is on";
    }

    eng::ScriptedInputSource device;
    KeyLayoutInput layout{engine, device, KeyRemap{}};
};

TEST_F(HudSteadyStateAllocationTest, CraneLevelInCraneMode) {
    startCraneMode();
    EXPECT_EQ(allocationsAfterWarmup(120, 600), 0);
}

// The hook key changing back and forth (as the settings page rebinds it) makes the pad's hook
// labels and the keys-locked line again in every frame: after the first round they reuse
// their storage, and the words stay those of the key shown.
TEST_F(HudSteadyStateAllocationTest, CraneLabelsMadeAgainReuseTheirStorage) {
    startCraneMode();
    game::KeyController& keys = *layout.keyController();
    bool swapped = false;
    const auto swapHookKey = [&] {
        swapped = !swapped;
        keys.onOffHook = swapped ? eng::KeyCode::J : eng::KeyCode::K;
    };
    EXPECT_EQ(allocationsAfterWarmup(4, 300, swapHookKey), 0);
    EXPECT_EQ(shownText("KeysLockedHintText"),
              std::string("Release the hook to use the slew, boom and rope keys  [") +
                  (swapped ? "J" : "K") + "]");
}

// The forklift drives a circle in each mode; the timed mode shows the clock and, with a
// rewarded ad loaded, the extra-time button.
TEST_F(HudSteadyStateAllocationTest, ForkliftLevelDriving) {
    const auto backend = std::make_shared<eng::ads::ScriptedAdsBackend>();
    eng::ads::MobileAds::setBackend(backend);
    for (const char* mode : {"TimeMode", "FreeMode"}) {
        SCOPED_TRACE(mode);
        engine.settings().setString("GameMode", mode);
        engine.scenes().load("Forklift");
        frame(kFrame);
        auto& manager =
            engine.createObject("MainRemoteManager").addComponent<game::MainRemoteManager>();
        manager.setEnabled(false);
        game::MainRemoteManager::MRM = &manager;
        manager.AdmobActive = manager.AdmobGecisActive = manager.AdmobRewardActive = true;
        engine.createObject("GoogleMobileAds").addComponent<game::GoogleMobileAdsScript>();
        frame(kFrame);
        backend->completeInitialization({{"house", {eng::ads::AdapterState::Ready, ""}}});
        frame(kFrame);
        if (const auto ad = backend->lastLoaded(eng::ads::AdFormat::Rewarded)) {
            ad->finishLoad({});
        }
        device.press(eng::KeyCode::UpArrow);
        device.press(eng::KeyCode::LeftArrow);
        EXPECT_EQ(allocationsAfterWarmup(120, 600), 0);
        EXPECT_EQ(engine.find(scenes::kForkliftRewardButton) != nullptr,
                  std::string(mode) == "TimeMode");
        device.release(eng::KeyCode::UpArrow);
        device.release(eng::KeyCode::LeftArrow);
    }
    eng::ads::MobileAds::setBackend(nullptr);
}

} // namespace
} // namespace app
