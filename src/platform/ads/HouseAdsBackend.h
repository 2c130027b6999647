#pragma once

#include "platform/ads/AdsBackend.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace eng::ads {

// Our own ads: cards (a picture and a link) listed at `cardsUrl`, one card a line as
// "PICTURE_URL LINK_URL". Like a network SDK it works on a thread of its own, with a web client
// of its own: a load fetches the list (once) and the next card's picture, and ends in failure
// when the server is unreachable or lists nothing; a shown full-screen ad opens, records an
// impression and closes after `showSeconds` (a rewarded ad grants its reward then).
class HouseAdsBackend : public AdsBackend {
  public:
    explicit HouseAdsBackend(std::string cardsUrl, float showSeconds = 5.f);
    ~HouseAdsBackend() override;

    void initialize(std::function<void(const InitializationStatus&)> completion) override;
    void setRequestConfiguration(const RequestConfiguration& configuration) override;
    void load(const std::shared_ptr<Ad>& ad, const AdRequest& request) override;
    void show(const std::shared_ptr<Ad>& ad) override;
    void destroy(const std::shared_ptr<Ad>& ad) override;
    void openAdInspector(std::function<void(const std::string& error)> closed) override;

  private:
    struct Card {
        std::string picture;
        std::string link;
    };

    void post(std::function<void()> job);
    void run();
    // On the worker thread: the reply body of a GET, or an error text.
    std::pair<std::string, std::string> fetch(const std::string& url, bool picture);
    std::string loadCard(); // empty on success, else why not

    const std::string cardsUrl_;
    const float showSeconds_;
    std::vector<Card> cards_; // worker thread only
    std::size_t nextCard_ = 0;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace eng::ads
