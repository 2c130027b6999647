/*
 * Exercises the house ads backend from download to close: scripted replies serve a card list and a
 * picture, ads are loaded and shown through MobileAds, and the events they raise are checked.
 * Events can come from another thread, so the fixture records them under a mutex and the tests
 * poll with a time limit. With an engine attached, polling must also advance frames, because the
 * screen state changes there. The backend is installed globally, so the fixture removes it after
 * each test.
 */
#include "platform/ads/HouseAdsBackend.h"
#include "platform/ads/Ad.h"
#include "platform/ads/HouseAdScreen.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Engine.h"
#include "platform/web/PngEncoding.h"
#include "support/ScriptedReplies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace eng::ads {
namespace {

// Waits up to 5 s of real time for `done`.
template <class Done> bool within5s(Done done) {
    // The steady clock keeps the limit unaffected by changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asks once more, so a condition that came true during the last sleep still counts. The
    // callable therefore runs repeatedly and must tolerate that.
    return done();
}

class HouseAdsBackendTest : public ::testing::Test {
  protected:
    // This body runs before the members are destroyed, so the backend is unset while the mutex and
    // the lists used by the event handlers still exist.
    ~HouseAdsBackendTest() override { MobileAds::setBackend(nullptr); }

    // Records the ad's events in order, from whichever thread raises them.
    void record(Ad& ad) {
        // Call this before load, or the Loaded event may be missed. Several ads can be recorded in
        // one test; they share one list, which does not tell which ad raised an event.
        for (AdEvent event :
             {AdEvent::Loaded, AdEvent::FailedToLoad, AdEvent::Opened, AdEvent::Impression,
              AdEvent::EarnedReward, AdEvent::Closed, AdEvent::FailedToShow}) {
            ad.on(event, [this, event](const AdEventArgs&) {
                // One lock covers both lists, so the entries at the same index belong to the same
                // event.
                const std::lock_guard lock(mutex);
                events.push_back(event);
                threads.push_back(std::this_thread::get_id());
            });
        }
    }
    bool saw(AdEvent event) {
        const std::lock_guard lock(mutex);
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    // A list of one card: a 4 x 2 picture and a link.
    void serveOneCard() {
        // 4 x 2 pixels at 4 bytes each make the 32 bytes. The width of 4 is checked again where
        // the picture reaches the engine.
        Picture picture{4, 2, std::vector<std::uint8_t>(32, 120)};
        replies.set("/card.png", {200, encodePng(picture)});
        // A list entry is the picture's address, a space, then the link's address.
        replies.set("/cards.txt",
                    {200, replies.url("/card.png") + " " + replies.url("/page.html")});
    }
    // Returns the backend as well as installing it, since tests also call it directly to set
    // closing, close a card or attach an engine.
    std::shared_ptr<HouseAdsBackend> start(float showSeconds) {
        auto backend = std::make_shared<HouseAdsBackend>(replies.url("/cards.txt"), showSeconds);
        MobileAds::setBackend(backend);
        return backend;
    }
    std::shared_ptr<Ad> loaded(std::shared_ptr<Ad> ad) {
        record(*ad);
        ad->load({});
        // EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(within5s([&] { return ad->isLoaded(); }));
        return ad;
    }
    std::vector<AdEvent> seen() {
        // Copies the list under the lock, so the caller can compare it while events still arrive.
        const std::lock_guard lock(mutex);
        return events;
    }

    test::ScriptedReplies replies;
    std::mutex mutex;
    std::vector<AdEvent> events;
    std::vector<std::thread::id> threads;
};

TEST_F(HouseAdsBackendTest, ARewardedCardLoadsShowsGrantsItsRewardAndCloses) {
    Picture picture{2, 2, std::vector<std::uint8_t>(16, 200)};
    replies.set("/card.png", {200, encodePng(picture)});
    replies.set("/cards.txt", {200, replies.url("/card.png") + " " + replies.url("/page.html")});
    MobileAds::setBackend(std::make_shared<HouseAdsBackend>(replies.url("/cards.txt"), 0.05f));

    // Atomic because the callback may run on another thread than the one polling it.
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
    // Waits for the full count before comparing, so the check below is about order and kind, not
    // about timing.
    ASSERT_TRUE(within5s([&] { return seen().size() == 5; }));
    EXPECT_EQ(seen(), (std::vector<AdEvent>{AdEvent::Loaded, AdEvent::Opened, AdEvent::Impression,
                                            AdEvent::EarnedReward, AdEvent::Closed}));
    EXPECT_FALSE(MobileAds::fullScreenAdShowing());
}

// With a player to close them, an interstitial card stays up until closed, and a rewarded card
// refuses the close until its countdown has granted the reward; the closed event comes from
// the ads thread, as a mobile SDK raises it.
TEST_F(HouseAdsBackendTest, ThePlayerClosesACardARewardedOneOnlyAfterItsCountdown) {
    serveOneCard();
    constexpr float kCountdown = 0.3f;
    const auto backend = start(kCountdown);
    backend->setPlayerCloses(true);
    struct Case {
        AdFormat format;
        bool rewarded;
    };
    for (const Case& kind : {Case{AdFormat::Interstitial, false}, Case{AdFormat::Rewarded, true},
                             Case{AdFormat::RewardedInterstitial, true}}) {
        {
            // saw() searches the whole record, so without this reset the Closed event of the
            // previous format would satisfy the checks for the next one.
            const std::lock_guard lock(mutex);
            events.clear();
            threads.clear();
        }
        const auto ad = loaded(std::make_shared<Ad>(kind.format, "unit"));
        const auto shownAt = std::chrono::steady_clock::now();
        ad->show();
        ASSERT_TRUE(within5s([&] { return saw(AdEvent::Impression); }));
        EXPECT_TRUE(MobileAds::fullScreenAdShowing());
        // The same early call has two outcomes: it closes the interstitial, while a rewarded card
        // ignores it and needs the second close below.
        backend->close(ad); // too early for a rewarded card
        // Sleeps 0.6 s, twice the countdown, so the reward is due by the time the checks run and a
        // rewarded card has had time to close wrongly by itself.
        std::this_thread::sleep_for(std::chrono::duration<float>(2.f * kCountdown));
        EXPECT_EQ(saw(AdEvent::Closed), !kind.rewarded) << "a closed interstitial closes";
        EXPECT_EQ(saw(AdEvent::EarnedReward), kind.rewarded);
        if (kind.rewarded) {
            EXPECT_FALSE(saw(AdEvent::Closed)) << "up until the player closes it";
            backend->close(ad);
            ASSERT_TRUE(within5s([&] { return saw(AdEvent::Closed); }));
            EXPECT_EQ(seen(),
                      (std::vector<AdEvent>{AdEvent::Loaded, AdEvent::Opened, AdEvent::Impression,
                                            AdEvent::EarnedReward, AdEvent::Closed}));
        }
        EXPECT_GE(std::chrono::steady_clock::now() - shownAt,
                  std::chrono::duration<float>(kCountdown));
        EXPECT_FALSE(MobileAds::fullScreenAdShowing());
        // The mutex is not recursive: saw() and seen() lock it too, so neither may be called after
        // this line within the loop body.
        const std::lock_guard lock(mutex);
        // The last recorded event is Closed, so this is the thread that raised it.
        EXPECT_NE(threads.back(), std::this_thread::get_id());
    }
}

// The worker never sits on one job: a load (or a failing one) ends while a card that closes
// only after 30 s is on screen, and a second show in the meantime fails instead of waiting.
TEST_F(HouseAdsBackendTest, LoadsEndWhileACardIsUpAndASecondShowFails) {
    serveOneCard();
    // 30 s is far longer than a single wait of 5 s, so the steps below run while this card is
    // still up.
    const auto backend = start(30.f);
    const auto up = loaded(MobileAds::createInterstitial("unit"));
    up->show();
    ASSERT_TRUE(within5s([&] { return MobileAds::fullScreenAdShowing(); }));

    const auto next = loaded(MobileAds::createRewarded("unit"));
    EXPECT_TRUE(next->isLoaded());
    EXPECT_TRUE(MobileAds::fullScreenAdShowing()) << "the first card is still up";
    next->show();
    EXPECT_TRUE(within5s([&] { return saw(AdEvent::FailedToShow); }));

    // Only the picture now fails; the list still answers and names it, so the load has to fail on
    // the picture.
    replies.set("/card.png", {404, ""});
    const auto missing = std::make_shared<Ad>(AdFormat::AppOpen, "unit");
    record(*missing);
    missing->load({});
    EXPECT_TRUE(within5s([&] { return saw(AdEvent::FailedToLoad); }));
}

// What is on screen reaches the attached engine only through its dispatcher, in a frame: the
// banner with its picture, size, position and link, then a card until the player closes it;
// destroying the banner takes it down.
TEST_F(HouseAdsBackendTest, TheEnginesScreenGetsBannerAndCardInItsFrames) {
    serveOneCard();
    Engine engine;
    const auto backend = start(5.f);
    backend->attach(engine);
    HouseAdScreen& screen = engine.services().get<HouseAdScreen>();
    screen.setPlayerCloses(true);
    // Each poll advances one frame before testing the condition, so work queued for the engine
    // gets a chance to run. A plain within5s would wait without any frame passing.
    const auto frameUntil = [&](auto done) {
        return within5s([&] {
            engine.advanceFrame(0.01f);
            return done();
        });
    };

    const auto banner =
        loaded(MobileAds::createBanner("unit", AdSize::MediumRectangle(), AdPosition::BottomLeft));
    // The load has finished, but no frame has been advanced since, so the screen and the pictures
    // must still be unchanged.
    EXPECT_FALSE(screen.banner().has_value()) << "nothing before the next frame";
    EXPECT_FALSE(engine.pictures().contains(HouseAdScreen::kBannerPicture));
    ASSERT_TRUE(frameUntil([&] { return screen.banner().has_value(); }));
    EXPECT_EQ(screen.banner()->size, AdSize::MediumRectangle());
    EXPECT_EQ(screen.banner()->position, AdPosition::BottomLeft);
    EXPECT_EQ(screen.banner()->link, replies.url("/page.html"));
    ASSERT_TRUE(engine.pictures().contains(HouseAdScreen::kBannerPicture));
    EXPECT_EQ(engine.pictures().find(HouseAdScreen::kBannerPicture)->picture.width, 4);

    const auto card = loaded(MobileAds::createInterstitial("unit"));
    card->show();
    ASSERT_TRUE(frameUntil([&] { return screen.card().has_value(); }));
    EXPECT_TRUE(screen.card()->closable);
    EXPECT_TRUE(engine.pictures().contains(HouseAdScreen::kCardPicture));
    // Here the close comes from the screen, as from a player, rather than through the backend's
    // own close call.
    screen.close();
    ASSERT_TRUE(frameUntil([&] { return !screen.card().has_value(); }));
    EXPECT_TRUE(saw(AdEvent::Closed));
    // The picture must go with the card, and the same holds for the banner below; otherwise it
    // would stay registered with the engine.
    EXPECT_FALSE(engine.pictures().contains(HouseAdScreen::kCardPicture));

    banner->destroy();
    ASSERT_TRUE(frameUntil([&] { return !screen.banner().has_value(); }));
    EXPECT_FALSE(engine.pictures().contains(HouseAdScreen::kBannerPicture));
}

TEST_F(HouseAdsBackendTest, AnUnreachableServerOrAnEmptyListFailsTheLoad) {
    replies.set("/empty.txt", {200, ""});
    // Three ways to fail: a server that cannot be reached, a list that arrives but is empty, and a
    // path for which no reply was set.
    for (const std::string& url : {std::string("http://127.0.0.1:9/cards.txt"),
                                   replies.url("/empty.txt"), replies.url("/missing.txt")}) {
        MobileAds::setBackend(std::make_shared<HouseAdsBackend>(url));
        events.clear();
        std::atomic<bool> done{false};
        MobileAds::loadAppOpen("unit", AdOrientation::LandscapeLeft, {},
                               [&](std::shared_ptr<Ad> loaded, const std::string& error) {
                                   EXPECT_EQ(loaded, nullptr);
                                   EXPECT_FALSE(error.empty());
                                   // Set last, so both expectations have been evaluated before the
                                   // waiting thread moves on to the next address.
                                   done = true;
                               });
        EXPECT_TRUE(within5s([&] { return done.load(); })) << url;
    }
}

} // namespace
} // namespace eng::ads
