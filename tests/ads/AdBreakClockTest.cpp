#include "AdsFixture.h"

#include "ads/AdBreakClock.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class AdBreakClockTest : public AdsFixture, public ::testing::Test {
  protected:
    // A scene like the game's: its own start sets normal speed (as a level does), and it
    // carries the ad-break clock.
    void addLevel(const std::string& name) {
        engine.scenes().add(name, [](eng::Engine& target) {
            target.time().setTimeScale(1.f);
            target.createObject("AdsManager").addComponent<AdBreakClock>();
        });
    }
    std::shared_ptr<eng::ads::Ad> showInterstitial() {
        finish(AdFormat::Interstitial);
        controller->ShowInterstitialAd();
        const auto ad = controller->currentInterstitial();
        ad->raise(AdEvent::Opened);
        return ad;
    }
};

TEST_F(AdBreakClockTest, GameTimeStandsStillWhileTheAdIsUpAndTheGamesLastScaleHoldsAfter) {
    startLoaded();
    addLevel("Level");
    engine.scenes().load("Level");
    frame();
    const double before = engine.time().time();
    const auto ad = showInterstitial();
    frames(5);
    EXPECT_EQ(engine.time().time(), before);
    EXPECT_EQ(engine.time().deltaTime(), 0.f);

    // The level restarts behind the ad (its start sets speed 1): still no game time passes.
    engine.scenes().load("Level");
    frames(5);
    EXPECT_EQ(engine.time().time(), before);
    // The player pauses while the ad is up: the pause holds once the ad closes.
    engine.time().setTimeScale(0.f);
    ad->raise(AdEvent::Closed);
    frames(3);
    EXPECT_EQ(engine.time().time(), before);

    engine.time().setTimeScale(1.f);
    frame(0.02f);
    EXPECT_NEAR(engine.time().time(), before + 0.02, 1e-6);
}

} // namespace
} // namespace game::test
