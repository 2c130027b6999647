#pragma once

#include "platform/ads/AdsBackend.h"
#include "platform/web/Picture.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace eng {
class Engine;
class MainThreadDispatcher;
class WebClient;
class WebRequest;
} // namespace eng

namespace eng::ads {

// Our own ads: cards (a picture and a link) listed at `cardsUrl`, one card a line as
// "PICTURE_URL LINK_URL". Like a network SDK it works on a thread of its own, with a web client
// of its own, and never waits on one job to start the next: a load fetches the list (once, for
// every load waiting on it) and the next card's picture, and fails when the server is
// unreachable (within seconds) or lists nothing, also while an ad is on screen.
//
// A loaded banner shows at once; a shown full-screen ad opens and records an impression. A
// rewarded kind counts down `showSeconds` and then grants its reward. With a player to close
// the cards (HouseAdScreen::setPlayerCloses) a card stays up until close(): at once for
// interstitial and app-open cards, after the reward for rewarded kinds. Without one it closes by
// itself `showSeconds` after it opened. What is on screen reaches the attached engine's
// HouseAdScreen and pictures through that engine's dispatcher: the ads thread touches neither.
// Create it with std::make_shared.
class HouseAdsBackend : public AdsBackend, public std::enable_shared_from_this<HouseAdsBackend> {
  public:
    explicit HouseAdsBackend(std::string cardsUrl, float showSeconds = 5.f);
    ~HouseAdsBackend() override;

    // Shows the ads on `engine`'s screen from now on (its HouseAdScreen). Main thread.
    void attach(Engine& engine);

    void initialize(std::function<void(const InitializationStatus&)> completion) override;
    void setRequestConfiguration(const RequestConfiguration& configuration) override;
    void load(const std::shared_ptr<Ad>& ad, const AdRequest& request) override;
    void show(const std::shared_ptr<Ad>& ad) override;
    void destroy(const std::shared_ptr<Ad>& ad) override;
    void openAdInspector(std::function<void(const std::string& error)> closed) override;

    // The player closed the card of `ad` (ignored unless it is up and closable), or clicked a
    // banner (it raises opened, then closed). Any thread; the events come on the ads thread.
    void close(const std::shared_ptr<Ad>& ad);
    void click(const std::shared_ptr<Ad>& ad);
    void setPlayerCloses(bool playerCloses);

  private:
    using Clock = std::chrono::steady_clock;
    struct Card {
        std::string picture;
        std::string link;
    };
    struct Creative {
        Picture picture;
        std::string link;
    };
    struct Loading {
        std::shared_ptr<Ad> ad;
        Card card;
        std::unique_ptr<WebRequest> request; // the picture's, once the list is known
    };
    struct Showing {
        std::shared_ptr<Ad> ad;
        Clock::time_point openedAt;
        bool rewarded = false;
        bool rewardGranted = false;
    };
    struct Screen {
        Engine* engine = nullptr; // dereferenced only by actions its dispatcher runs
        std::shared_ptr<MainThreadDispatcher> dispatcher;
    };

    void post(std::function<void()> job);
    void run();
    // Worker thread, each turn: move the downloads on, then the card on screen.
    void advanceLoads();
    void failWaitingLoads(const std::string& error);
    void advanceShowing(Clock::time_point now);
    void closeShowing();
    void showCard(const std::shared_ptr<Ad>& ad);
    // Hands an action to the attached engine's main thread; dropped when none is attached.
    void toScreen(std::function<void(Engine&)> action);

    const std::string cardsUrl_;
    const float showSeconds_;
    std::atomic<bool> playerCloses_{false};

    // Worker thread only.
    WebClient* web_ = nullptr;
    std::unique_ptr<WebRequest> listRequest_;
    std::vector<Card> cards_;
    std::size_t nextCard_ = 0;
    std::vector<Loading> loads_;
    std::vector<std::pair<std::weak_ptr<Ad>, Creative>> creatives_; // loaded, not yet shown
    std::optional<Showing> showing_;

    std::mutex mutex_; // guards what follows
    std::condition_variable wake_;
    std::vector<std::function<void()>> jobs_;
    Screen screen_;
    bool stopping_ = false;
    std::thread worker_; // last: starts once everything above exists
};

} // namespace eng::ads
