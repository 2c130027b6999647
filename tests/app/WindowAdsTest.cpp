#include "ads/AdBreakClock.h"
#include "app/GameWindow.h"
#include "app/KeyRemap.h"
#include "app/Screenshot.h"
#include "app/WindowedSession.h"
#include "platform/ads/Ad.h"
#include "platform/ads/HouseAdsBackend.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectNode.h"
#include "platform/web/PngEncoding.h"
#include "support/ScriptedReplies.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace app {
namespace {

// House ads in the real window at 1280 x 720 against a loopback card server (one orange card),
// clicked through SDL events as the mouse makes them.
class WindowAdsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        window = GameWindow::open("cranesim ads test", 1280, 720, error);
        if (!window) {
            GTEST_SKIP() << "no display for a window (" << error
                         << "); run under xvfb-run -a to include this test";
        }
        eng::Picture picture{64, 32, {}};
        for (int i = 0; i < 64 * 32; ++i) {
            picture.rgba.insert(picture.rgba.end(), {255, 128, 0, 255});
        }
        replies.set("/card.png", {200, eng::encodePng(picture)});
        replies.set("/cards.txt",
                    {200, replies.url("/card.png") + " " + replies.url("/page.html")});
        backend = std::make_shared<eng::ads::HouseAdsBackend>(replies.url("/cards.txt"), 1.5f);
        backend->attach(engine);
        eng::ads::MobileAds::setBackend(backend);
        engine.createObject("Camera").addComponent<eng::Camera>();
        engine.createObject("Clock").addComponent<game::AdBreakClock>();
        engine.application().urlOpener = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        session = std::make_unique<WindowedSession>(engine, *window, KeyRemap{}, false);
    }
    void TearDown() override {
        session.reset();
        eng::ads::MobileAds::setBackend(nullptr);
    }

    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            ASSERT_TRUE(session->frame(1.f / 60.f));
            session->present();
        }
    }
    // Frames for up to 5 s of real time until `done`.
    template <class Done> bool runUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            run(1);
        }
        return done();
    }
    std::shared_ptr<eng::ads::Ad> load(std::shared_ptr<eng::ads::Ad> ad) {
        ad->load({});
        EXPECT_TRUE(runUntil([&] { return ad->isLoaded(); }));
        return ad;
    }

    void click(eng::Vec2 at) {
        for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            if (type == SDL_MOUSEMOTION) {
                event.motion.x = static_cast<int>(at.x);
                event.motion.y = static_cast<int>(at.y);
            } else {
                event.button.button = SDL_BUTTON_LEFT;
                event.button.x = static_cast<int>(at.x);
                event.button.y = static_cast<int>(at.y);
            }
            SDL_PushEvent(&event);
        }
        run(3);
    }

    void key(SDL_Scancode code, Uint32 type) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.scancode = code;
        SDL_PushEvent(&event);
        run(2);
    }
    void escape() {
        key(SDL_SCANCODE_ESCAPE, SDL_KEYDOWN);
        key(SDL_SCANCODE_ESCAPE, SDL_KEYUP);
    }

    // Whether the pixel at a window point (rows from the top) is the card's orange.
    bool orangeAt(eng::Vec2 at) {
        EXPECT_TRUE(session->frame(1.f / 60.f));
        const std::vector<std::uint8_t> rgba = readFramebuffer(window->width(), window->height());
        session->present();
        const std::size_t i =
            (static_cast<std::size_t>(at.y) * window->width() + static_cast<std::size_t>(at.x)) * 4;
        return rgba[i] > 220 && rgba[i + 1] > 100 && rgba[i + 1] < 160 && rgba[i + 2] < 40;
    }

    eng::test::ScriptedReplies replies;
    std::unique_ptr<GameWindow> window;
    eng::Engine engine;
    std::shared_ptr<eng::ads::HouseAdsBackend> backend;
    std::unique_ptr<WindowedSession> session;
    std::vector<std::string> opened;
};

// A bottom-left banner with a button in its corner and an inset view over the button shows
// just above both, picture and all, and a click on it opens its page.
TEST_F(WindowAdsTest, BannerStandsClearOfTheControlsAndOpensItsPage) {
    eng::GameObject& control = engine.createObject("Control");
    control.node().setPosition({160.f, 25.f, 0.f}); // canvas pixels, y up: the bottom-left corner
    control.addComponent<eng::RectNode>().size = {320.f, 50.f};
    control.addComponent<eng::Image>().color = {0.2f, 0.3f, 0.9f, 1.f};
    control.addComponent<eng::Button>();
    eng::GameObject& inset = engine.createObject("Inset");
    inset.addComponent<eng::Camera>().viewportRect = {0.f, 50.f / 720.f, 0.2f, 50.f / 720.f};
    auto ad = load(eng::ads::MobileAds::createBanner("unit", eng::ads::AdSize::Banner(),
                                                     eng::ads::AdPosition::BottomLeft));
    ASSERT_TRUE(runUntil([&] { return session->adOverlay().banner().shown; }));
    const AdOverlay::Box& banner = session->adOverlay().banner();
    EXPECT_EQ(banner.min.x, 0.f);
    EXPECT_EQ(banner.max.x - banner.min.x, 320.f);
    EXPECT_EQ(banner.max.y - banner.min.y, 50.f);
    EXPECT_LE(banner.max.y, 620.f) << "above the inset's top edge";
    EXPECT_GE(banner.max.y, 590.f) << "and no higher than it needs";
    EXPECT_TRUE(orangeAt(banner.centre() + eng::Vec2(40.f, 0.f)));

    const eng::Vec2 at = banner.centre();
    click(at);
    EXPECT_EQ(opened, std::vector<std::string>{replies.url("/page.html")});

    // An app that lets go of its banner without destroying it: the banner goes, and a click
    // where it was reaches nothing (it used to reach a banner that was no more).
    const std::weak_ptr<eng::ads::Ad> gone = ad;
    ad.reset();
    ASSERT_TRUE(runUntil([&] { return gone.expired(); }));
    run(2);
    EXPECT_FALSE(session->adOverlay().banner().shown);
    click(at);
    EXPECT_EQ(opened.size(), 1u);
}

// An interstitial card covers the game and holds its time; a click on the picture opens its
// page and leaves it up; a click on its close control closes it and time runs again.
TEST_F(WindowAdsTest, InterstitialCardHoldsGameTimeUntilItsCloseControlIsClicked) {
    const auto ad = load(eng::ads::MobileAds::createInterstitial("unit"));
    std::atomic<bool> closed{false}; // set on the ads thread
    ad->on(eng::ads::AdEvent::Closed, [&](const eng::ads::AdEventArgs&) { closed = true; });
    ad->show();
    ASSERT_TRUE(runUntil([&] { return session->adOverlay().card().shown; }));
    run(2);
    const double heldAt = engine.time().time();
    run(10);
    EXPECT_EQ(engine.time().time(), heldAt) << "game time stands still behind the card";
    const AdOverlay::Box& card = session->adOverlay().card();
    EXPECT_GT(card.max.x - card.min.x, 800.f) << "the picture fills most of the window";
    EXPECT_NEAR((card.max.x - card.min.x) / (card.max.y - card.min.y), 2.f, 0.02f)
        << "kept whole, at its own aspect";
    EXPECT_TRUE(orangeAt(card.centre()));

    click(card.centre());
    EXPECT_EQ(opened, std::vector<std::string>{replies.url("/page.html")});
    EXPECT_TRUE(session->adOverlay().card().shown);
    key(SDL_SCANCODE_E, SDL_KEYDOWN);
    EXPECT_FALSE(engine.input().getKey(eng::KeyCode::E)) << "the game hears no keys under it";
    key(SDL_SCANCODE_E, SDL_KEYUP);

    const AdOverlay::Box& close = session->adOverlay().closeControl();
    ASSERT_TRUE(close.shown);
    click(close.centre());
    ASSERT_TRUE(runUntil([&] { return !session->adOverlay().card().shown; }));
    run(2);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(eng::ads::MobileAds::fullScreenAdShowing());
    EXPECT_GT(engine.time().time(), heldAt) << "time runs again";
    EXPECT_FALSE(orangeAt(eng::Vec2(640.f, 330.f)));
}

// A rewarded card offers no close control while it counts down (a click there and Esc do
// nothing, and Esc opens no pause menu under it), then grants the reward and closes with Esc.
TEST_F(WindowAdsTest, RewardedCardOffersItsCloseOnlyAfterTheCountdown) {
    const auto ad = load(eng::ads::MobileAds::createRewarded("unit"));
    std::atomic<bool> rewarded{false}; // set on the ads thread
    ad->on(eng::ads::AdEvent::EarnedReward, [&](const eng::ads::AdEventArgs&) { rewarded = true; });
    ad->show();
    ASSERT_TRUE(runUntil([&] { return session->adOverlay().card().shown; }));
    EXPECT_FALSE(session->adOverlay().closeControl().shown);
    const AdOverlay::Box& card = session->adOverlay().card();
    click({card.max.x - 28.f, card.min.y + 28.f}); // where the close control will be
    escape();
    EXPECT_TRUE(session->adOverlay().card().shown);
    EXPECT_FALSE(session->pause().isOpen());

    ASSERT_TRUE(runUntil([&] { return session->adOverlay().closeControl().shown; }));
    EXPECT_TRUE(rewarded);
    escape();
    EXPECT_TRUE(runUntil([&] { return !session->adOverlay().card().shown; }));
    EXPECT_FALSE(session->pause().isOpen());
}

} // namespace
} // namespace app
