/*
 * Plays the forklift level against a scripted ads backend and checks what the ads do to the game:
 * a rewarded ad offers extra time on the clock, and leaving the results panel shows an
 * interstitial. The test takes the part of the ads SDK, finishing loads and raising events by
 * hand, then runs frames so that the game can react. An event and its effect are thus separate
 * steps, with at least one frame between them.
 */
#include "GameScenesFixture.h"

#include "ads/GoogleMobileAdsScript.h"
#include "game/GameManager.h"
#include "game/TimerScript.h"
#include "platform/ads/Ad.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/ScriptedAdsBackend.h"
#include "remote/MainRemoteManager.h"
#include "scenes/forklift/ForkliftParts.h"
#include "scenes/forklift/ForkliftScene.h"

#include <gtest/gtest.h>

#include <thread>

namespace scenes::test {
namespace {

using eng::ads::AdEvent;
using eng::ads::AdFormat;

// The forklift level in a game mode, with an ad controller over the scripted ads backend
// (every kind switched on) that has loaded its ads once.
struct ForkliftAds {
    explicit ForkliftAds(const char* mode)
        : backend(std::make_shared<eng::ads::ScriptedAdsBackend>()) {
        eng::ads::MobileAds::setBackend(backend);
        eng::Engine& engine = game.engine();
        engine.settings().setString("GameMode", mode);
        game.start("Forklift");
        auto& manager =
            engine.createObject("MainRemoteManager").addComponent<::game::MainRemoteManager>();
        manager.setEnabled(false);
        ::game::MainRemoteManager::MRM = &manager;
        // The switches are set before the ads object is created, so they already hold when its
        // first frame runs.
        manager.AdmobActive = manager.AdmobGecisActive = manager.AdmobRewardActive = true;
        engine.createObject("GoogleMobileAds").addComponent<::game::GoogleMobileAdsScript>();
        game.run(1);
        // The frame before this lets the ad controller start up; the frame after it lets the
        // controller take in the finished initialization and request its ads, which the tests then
        // fetch with last().
        backend->completeInitialization({{"house", {eng::ads::AdapterState::Ready, ""}}});
        game.run(1);
    }
    // The backend is set for the whole process, so it is taken out again before another test sets
    // its own.
    ~ForkliftAds() { eng::ads::MobileAds::setBackend(nullptr); }

    float clock() const { return ::game::TimerScript::Instance->TimerValue; }
    std::shared_ptr<eng::ads::Ad> last(AdFormat format) const {
        return backend->lastLoaded(format);
    }

    // Declared before the game, so the game is destroyed first while the backend is still held
    // here.
    std::shared_ptr<eng::ads::ScriptedAdsBackend> backend;
    GameScenes game;
};

TEST(AdBindingsTest, OnlyTheEarnedRewardOfTheOfferedAdAddsTimeToTheClock) {
    ForkliftAds level("TimeMode");
    EXPECT_EQ(level.game.shown(kForkliftRewardButton), nullptr) << "no rewarded ad loaded yet";
    const auto ad = level.last(AdFormat::Rewarded);
    ad->finishLoad({});
    level.game.run(2); // shown, then its label carries the key
    ASSERT_NE(level.game.shown(kForkliftRewardButton), nullptr);
    EXPECT_EQ(level.game.text(std::string(kForkliftRewardButton) + "Label"), "+30 s (ad)  [T]");
    const float start = level.clock();

    level.game.keys().tap(eng::KeyCode::T);
    level.game.run(1);
    EXPECT_EQ(level.backend->shownCount(AdFormat::Rewarded), 1);
    EXPECT_EQ(level.game.shown(kForkliftRewardButton), nullptr) << "the ad on screen is used";

    // The events come from another thread, as an SDK may deliver them. The join comes before the
    // clock is read, and no frame runs in between, so an unchanged clock shows that the handler
    // itself grants nothing.
    std::thread sdk([&ad] {
        ad->raise(AdEvent::Opened);
        ad->raise(AdEvent::EarnedReward, {{}, {}, {"coins", 1.0}});
    });
    sdk.join();
    EXPECT_EQ(level.clock(), start) << "granted on the main thread, not in the handler";
    level.game.run(2);
    // The exact comparison needs the clock to stand still during these frames, so that the reward
    // is the whole difference.
    EXPECT_EQ(level.clock(), start + kForkliftRewardSeconds);
    ad->raise(AdEvent::Closed);
    level.game.run(2);
    EXPECT_EQ(level.clock(), start + kForkliftRewardSeconds) << "granted once";

    // A reward this button did not ask for (the SDK reporting the used ad again) grants nothing.
    ad->raise(AdEvent::EarnedReward);
    level.game.run(2);
    EXPECT_EQ(level.clock(), start + kForkliftRewardSeconds);
}

TEST(AdBindingsTest, AnAdClosedWithoutItsRewardGrantsNothing) {
    ForkliftAds level("TimeMode");
    const auto ad = level.last(AdFormat::Rewarded);
    ad->finishLoad({});
    level.game.run(1);
    const float start = level.clock();
    level.game.keys().tap(eng::KeyCode::T);
    level.game.run(1);
    ad->raise(AdEvent::Opened);
    ad->raise(AdEvent::Closed);
    level.game.run(2);
    ad->raise(AdEvent::EarnedReward); // too late: the offer ended with the close
    level.game.run(2);
    EXPECT_EQ(level.clock(), start);
}

TEST(AdBindingsTest, WithoutTheClockThereIsNoExtraTimeOffer) {
    ForkliftAds level("FreeMode");
    // The ad is loaded, so the missing button is due to the game mode and not to a missing ad.
    level.last(AdFormat::Rewarded)->finishLoad({});
    level.game.run(2);
    EXPECT_EQ(level.game.shown(kForkliftRewardButton), nullptr);
}

TEST(AdBindingsTest, LeavingTheResultsPanelShowsAnInterstitial) {
    for (const char* button : {forklift::kResultsRestartButton, forklift::kResultsMenuButton}) {
        // A new level for each button starts the count at zero, so the one interstitial belongs to
        // that button.
        ForkliftAds level("TimeMode");
        level.last(AdFormat::Interstitial)->finishLoad({});
        ::game::GameManager::Instance->GameOver();
        level.game.run(1);
        ASSERT_TRUE(level.game.tap(button)) << button;
        EXPECT_EQ(level.backend->shownCount(AdFormat::Interstitial), 1) << button;
    }
}

} // namespace
} // namespace scenes::test
