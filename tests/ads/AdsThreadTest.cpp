#include "AdsFixture.h"

#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace game::test {
namespace {

class AdsThreadTest : public AdsFixture, public ::testing::Test {};

// The SDK's own thread answers loads and raises events while the main thread runs frames and
// shows ads: the controller's shared fields, its hooks and the log stay race-free (run under
// ThreadSanitizer), and the game's reactions reach the main thread through the dispatcher.
TEST_F(AdsThreadTest, EventsFromTheSdkThreadWhileFramesRun) {
    Controller& ads = startLoaded();
    int rewardsOnMainThread = 0;
    const auto mainThread = std::this_thread::get_id();
    ads.RewardedAdOnUserEarnedRewardEvent.bind([&] {
        engine.dispatcher().post([&] {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            ++rewardsOnMainThread;
        });
    });

    std::atomic<bool> stop{false};
    std::atomic<int> rounds{0};
    std::thread sdk([&] {
        while (!stop) {
            for (AdFormat format : {AdFormat::AppOpen, AdFormat::RewardedInterstitial,
                                    AdFormat::Interstitial, AdFormat::Rewarded}) {
                if (auto ad = backend->lastLoaded(format)) {
                    ad->finishLoad({});
                    ad->raise(AdEvent::Opened);
                    ad->raise(AdEvent::EarnedReward);
                    ad->raise(AdEvent::Paid, {{}, {"USD", 5}, {}});
                    ad->raise(AdEvent::Closed);
                }
            }
            ++rounds;
            std::this_thread::yield();
        }
    });
    while (rounds == 0) {
        std::this_thread::yield();
    }
    for (int i = 0; i < 200; ++i) {
        ads.ShowAppOpenAd();
        ads.ShowRewardedInterstitialAd();
        ads.ShowInterstitialAd();
        ads.ShowRewardedAd();
        if (i % 10 == 0) {
            ads.RequestAndLoadRewardedAd();
        }
        (void)ads.showingAppOpenAd();
        frame();
    }
    const int roundsAfterShowing = rounds + 20;
    while (rounds < roundsAfterShowing) {
        frame(); // frames go on until the ads thread has answered the shows
    }
    stop = true;
    sdk.join();
    frames(2);

    EXPECT_GT(rewardsOnMainThread, 0);
    EXPECT_GT(log.count("AppOpenAd dismissed."), 0);
}

} // namespace
} // namespace game::test
