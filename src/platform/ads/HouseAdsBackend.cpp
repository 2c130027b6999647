#include "platform/ads/HouseAdsBackend.h"

#include "platform/ads/Ad.h"
#include "platform/web/WebClient.h"

#include <chrono>
#include <sstream>

namespace eng::ads {

namespace {

constexpr const char* kAdapterName = "house";

} // namespace

HouseAdsBackend::HouseAdsBackend(std::string cardsUrl, float showSeconds)
    : cardsUrl_(std::move(cardsUrl)), showSeconds_(showSeconds), worker_([this] { run(); }) {}

HouseAdsBackend::~HouseAdsBackend() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void HouseAdsBackend::post(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void HouseAdsBackend::run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

std::pair<std::string, std::string> HouseAdsBackend::fetch(const std::string& url, bool picture) {
    WebClient client;
    const auto request = client.get(url, picture ? WebContent::Image : WebContent::Text);
    while (!request->isDone()) {
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (request->result() != WebResult::Success) {
        return {{}, url + ": " + webResultName(request->result())};
    }
    return {request->text(), {}};
}

std::string HouseAdsBackend::loadCard() {
    if (cards_.empty()) {
        const auto [text, error] = fetch(cardsUrl_, false);
        if (!error.empty()) {
            return error;
        }
        std::istringstream lines(text);
        Card card;
        while (lines >> card.picture >> card.link) {
            cards_.push_back(card);
        }
        if (cards_.empty()) {
            return cardsUrl_ + ": no cards";
        }
    }
    const Card& card = cards_[nextCard_++ % cards_.size()];
    return fetch(card.picture, true).second;
}

void HouseAdsBackend::initialize(std::function<void(const InitializationStatus&)> completion) {
    post([completion = std::move(completion)] {
        completion({{kAdapterName, {AdapterState::Ready, "house cards"}}});
    });
}

void HouseAdsBackend::setRequestConfiguration(const RequestConfiguration&) {}

void HouseAdsBackend::load(const std::shared_ptr<Ad>& ad, const AdRequest&) {
    post([this, ad] { ad->finishLoad(loadCard()); });
}

void HouseAdsBackend::show(const std::shared_ptr<Ad>& ad) {
    post([this, ad] {
        ad->raise(AdEvent::Opened);
        ad->raise(AdEvent::Impression);
        {
            std::unique_lock lock(mutex_);
            if (wake_.wait_for(lock, std::chrono::duration<float>(showSeconds_),
                               [this] { return stopping_; })) {
                return; // the program ends while the ad is up
            }
        }
        if (ad->format() == AdFormat::Rewarded || ad->format() == AdFormat::RewardedInterstitial) {
            ad->raise(AdEvent::EarnedReward, {{}, {}, {"coins", 1.0}});
        }
        ad->raise(AdEvent::Closed);
    });
}

void HouseAdsBackend::destroy(const std::shared_ptr<Ad>&) {}

void HouseAdsBackend::openAdInspector(std::function<void(const std::string& error)> closed) {
    post([closed = std::move(closed)] { closed({}); });
}

} // namespace eng::ads
