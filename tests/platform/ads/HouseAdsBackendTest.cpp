#include "platform/ads/HouseAdsBackend.h"
#include "platform/ads/Ad.h"
#include "platform/ads/MobileAds.h"
#include "platform/web/PngEncoding.h"
#include "support/ScriptedReplies.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace eng::ads {
namespace {

// Waits up to 5 s of real time for `done`.
template <class Done> bool within5s(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

class HouseAdsBackendTest : public ::testing::Test {
  protected:
    ~HouseAdsBackendTest() override { MobileAds::setBackend(nullptr); }

    // Records the ad's events in order, from whichever thread raises them.
    void record(Ad& ad) {
        for (AdEvent event : {AdEvent::Loaded, AdEvent::FailedToLoad, AdEvent::Opened,
                              AdEvent::Impression, AdEvent::EarnedReward, AdEvent::Closed}) {
            ad.on(event, [this, event](const AdEventArgs&) {
                const std::lock_guard lock(mutex);
                events.push_back(event);
            });
        }
    }
    std::vector<AdEvent> seen() {
        const std::lock_guard lock(mutex);
        return events;
    }

    test::ScriptedReplies replies;
    std::mutex mutex;
    std::vector<AdEvent> events;
};

TEST_F(HouseAdsBackendTest, ARewardedCardLoadsShowsGrantsItsRewardAndCloses) {
    Picture picture{2, 2, std::vector<std::uint8_t>(16, 200)};
    replies.set("/card.png", {200, encodePng(picture)});
    replies.set("/cards.txt", {200, replies.url("/card.png") + " " + replies.url("/page.html")});
    MobileAds::setBackend(std::make_shared<HouseAdsBackend>(replies.url("/cards.txt"), 0.05f));

    std::atomic<bool> ready{false};
    MobileAds::initialize([&](const InitializationStatus& status) {
        ready = status.at("house").state == AdapterState::Ready;
    });
    ASSERT_TRUE(within5s([&] { return ready.load(); }));

    const auto ad = MobileAds::createRewarded("unit");
    record(*ad);
    ad->load({});
    ASSERT_TRUE(within5s([&] { return ad->isLoaded(); }));
    ad->show();
    ASSERT_TRUE(within5s([&] { return seen().size() == 5; }));
    EXPECT_EQ(seen(), (std::vector<AdEvent>{AdEvent::Loaded, AdEvent::Opened, AdEvent::Impression,
                                            AdEvent::EarnedReward, AdEvent::Closed}));
    EXPECT_FALSE(MobileAds::fullScreenAdShowing());
}

TEST_F(HouseAdsBackendTest, AnUnreachableServerOrAnEmptyListFailsTheLoad) {
    replies.set("/empty.txt", {200, ""});
    for (const std::string& url : {std::string("http://127.0.0.1:9/cards.txt"),
                                   replies.url("/empty.txt"), replies.url("/missing.txt")}) {
        MobileAds::setBackend(std::make_shared<HouseAdsBackend>(url));
        events.clear();
        std::atomic<bool> done{false};
        MobileAds::loadAppOpen("unit", AdOrientation::LandscapeLeft, {},
                               [&](std::shared_ptr<Ad> loaded, const std::string& error) {
                                   EXPECT_EQ(loaded, nullptr);
                                   EXPECT_FALSE(error.empty());
                                   done = true;
                               });
        EXPECT_TRUE(within5s([&] { return done.load(); })) << url;
    }
}

} // namespace
} // namespace eng::ads
