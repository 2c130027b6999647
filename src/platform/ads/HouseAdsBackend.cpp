/*
 * Serves ads from a downloaded list of picture and link pairs, using one worker thread. Public
 * calls mostly queue jobs, and the worker runs them, polls downloads and advances the card on
 * display. The lists of loads, cards and creatives and the showing state are touched only on that
 * worker, so they need no lock; the mutex guards the job queue, the stop flag and the attached
 * screen. Screen changes travel the other way, as actions posted to the engine's dispatcher. A
 * load becomes a creative, and showing a full-screen ad uses that creative up.
 */
#include "platform/ads/HouseAdsBackend.h"

#include "platform/ads/Ad.h"
#include "platform/ads/HouseAdScreen.h"
#include "platform/core/Engine.h"
#include "platform/web/WebClient.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace eng::ads {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kAdapterName = "house";
// How often the worker looks at its downloads while any is in flight.
constexpr auto kPollInterval = std::chrono::milliseconds(5);

bool isRewardedKind(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

std::string failure(const WebRequest& request) {
    return request.url() + ": " + webResultName(request.result());
}

HouseAdScreen& screenOf(Engine& engine) {
    return engine.services().get<HouseAdScreen>();
}

// Compares ownership rather than locked pointers, so it still tells ads apart after they have
// expired.
bool sameAd(const std::weak_ptr<Ad>& a, const std::weak_ptr<Ad>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

Clock::duration seconds(float value) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(value));
}

} // namespace

// The thread starts in the initializer list and members are initialised in declaration order, so
// whatever run() uses must be declared before worker_.
HouseAdsBackend::HouseAdsBackend(std::string cardsUrl, float showSeconds)
    : cardsUrl_(std::move(cardsUrl)), showSeconds_(showSeconds), worker_([this] { run(); }) {}

// Jobs still queued when the worker sees stopping_ are dropped, so their completions are not
// called.
HouseAdsBackend::~HouseAdsBackend() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void HouseAdsBackend::attach(Engine& engine) {
    {
        const std::lock_guard lock(mutex_);
        screen_ = {&engine, engine.sharedDispatcher()};
    }
    HouseAdScreen& screen = screenOf(engine);
    screen.backend_ = weak_from_this();
    // The choice may have been made before a backend was attached, so it is replayed here.
    if (screen.playerCloses_) {
        setPlayerCloses(*screen.playerCloses_);
    }
}

void HouseAdsBackend::post(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

// The action runs later on the dispatcher, so it must own its captures and not refer to worker
// state. With no engine attached it is dropped.
void HouseAdsBackend::toScreen(std::function<void(Engine&)> action) {
    const std::lock_guard lock(mutex_);
    if (screen_.dispatcher) {
        screen_.dispatcher->post(
            [engine = screen_.engine, action = std::move(action)] { action(*engine); });
    }
}

// The worker's turn: the jobs handed over, the downloads, the card on screen; then a sleep
// until the next job, the next poll of a download or the next moment the card changes.
void HouseAdsBackend::run() {
    WebClient web;
    web.limits().connectTimeoutMs = 3'000;
    web.limits().totalTimeoutMs = 10'000;
    // The client lives on this stack frame, so web_ is valid only while the loop runs, and
    // requests are made from worker jobs.
    web_ = &web;
    std::vector<std::function<void()>> jobs;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            const bool busy = listRequest_ || !loads_.empty();
            auto wakeAt = Clock::now() + (busy ? kPollInterval : std::chrono::hours(1));
            // A card sets a deadline only while time will still change it: a reward is pending, or
            // it closes by itself. Otherwise a deadline already past would keep the loop from
            // sleeping. With showSeconds_ at 5 and a card up for 3, the wait is at most 2 seconds.
            if (showing_ && !(showing_->rewarded && showing_->rewardGranted) &&
                (showing_->rewarded || !playerCloses_)) {
                wakeAt = std::min(wakeAt, showing_->openedAt + seconds(showSeconds_));
            }
            wake_.wait_until(lock, wakeAt, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) {
                break;
            }
            // Taking the whole queue lets jobs run without the mutex, so a job or an ad handler
            // can post again without deadlock.
            jobs.swap(jobs_);
        }
        for (auto& job : jobs) {
            job();
        }
        jobs.clear(); // lets go of the ads they hold
        web.poll();
        advanceLoads();
        advanceShowing(Clock::now());
    }
    // Requests are released while the client that made them still exists.
    loads_.clear();
    listRequest_.reset();
    web_ = nullptr;
}

void HouseAdsBackend::advanceLoads() {
    if (listRequest_ && listRequest_->isDone()) {
        // Moving the request out leaves listRequest_ empty, so after a failed download the next
        // load asks for the list again.
        const std::unique_ptr<WebRequest> list = std::move(listRequest_);
        if (list->result() != WebResult::Success) {
            failWaitingLoads(failure(*list));
        } else {
            std::istringstream lines(list->text());
            Card card;
            // Reads whitespace-separated pairs, and a last picture without a link is dropped: "a b
            // c" gives the one card a, b.
            while (lines >> card.picture >> card.link) {
                cards_.push_back(card);
            }
            if (cards_.empty()) {
                failWaitingLoads(cardsUrl_ + ": no cards");
            }
        }
    }
    for (Loading& loading : loads_) {
        if (!loading.request && !cards_.empty()) {
            // Cards are dealt in rotation: with three cards, successive loads get 0, 1, 2, 0.
            // Loads that arrived before the list wait without a request until this point.
            loading.card = cards_[nextCard_++ % cards_.size()];
            loading.request = web_->get(loading.card.picture, WebContent::Image);
        }
    }
    for (auto loading = loads_.begin(); loading != loads_.end();) {
        if (!loading->request || !loading->request->isDone()) {
            ++loading;
            continue;
        }
        // The entry leaves the list before its result is reported, so each load finishes once.
        const Loading done = std::move(*loading);
        loading = loads_.erase(loading);
        if (done.request->result() != WebResult::Success) {
            done.ad->finishLoad(failure(*done.request));
            continue;
        }
        if (done.ad->destroyed()) {
            continue;
        }
        // Loading an ad again replaces its earlier creative, and entries whose ad is gone are
        // cleared on the way.
        std::erase_if(creatives_, [&](const auto& entry) {
            return entry.first.expired() || entry.first.lock() == done.ad;
        });
        creatives_.emplace_back(done.ad, Creative{done.request->picture(), done.card.link});
        if (done.ad->format() == AdFormat::Banner) {
            // A banner goes on screen as soon as it has loaded, which is why show() queues nothing
            // for banners. The weak pointer keeps the screen from holding the ad alive.
            toScreen([ad = std::weak_ptr<Ad>(done.ad), picture = done.request->picture(),
                      link = done.card.link, size = done.ad->size(),
                      position = done.ad->position()](Engine& engine) mutable {
                engine.pictures().publish(HouseAdScreen::kBannerPicture, std::move(picture));
                screenOf(engine).banner_ = HouseAdScreen::Banner{ad, link, size, position};
            });
        }
        done.ad->finishLoad({});
    }
}

void HouseAdsBackend::failWaitingLoads(const std::string& error) {
    std::vector<Loading> waiting;
    std::erase_if(loads_, [&](Loading& loading) {
        // Loads already fetching a picture have their card and do not depend on the list, so they
        // stay.
        if (loading.request) {
            return false;
        }
        waiting.push_back(std::move(loading));
        return true;
    });
    for (const Loading& loading : waiting) {
        loading.ad->finishLoad(error);
    }
}

void HouseAdsBackend::showCard(const std::shared_ptr<Ad>& ad) {
    const auto found = std::find_if(creatives_.begin(), creatives_.end(),
                                    [&](const auto& entry) { return entry.first.lock() == ad; });
    // One card is up at a time. A refused show leaves any creative in place, so the ad can be
    // shown later without a new load.
    if (found == creatives_.end() || showing_) {
        ad->raise(AdEvent::FailedToShow,
                  {showing_ ? "another ad is on screen" : "the ad is not loaded", {}, {}});
        return;
    }
    Creative creative = std::move(found->second);
    // A creative serves one showing, so showing the ad again needs another load.
    creatives_.erase(found);
    const bool rewarded = isRewardedKind(ad->format());
    showing_ = Showing{ad, Clock::now(), rewarded, false};
    const auto rewardAt = showing_->openedAt + seconds(showSeconds_);
    toScreen([weak = std::weak_ptr<Ad>(ad), format = ad->format(), rewarded, rewardAt,
              creative = std::move(creative)](Engine& engine) mutable {
        engine.pictures().publish(HouseAdScreen::kCardPicture, std::move(creative.picture));
        // The last value is closable: an ordinary card can be closed at once, a rewarded one only
        // after its countdown.
        screenOf(engine).card_ =
            HouseAdScreen::Card{weak, format, creative.link, rewarded, rewardAt, !rewarded};
    });
    ad->raise(AdEvent::Opened);
    ad->raise(AdEvent::Impression);
}

void HouseAdsBackend::advanceShowing(Clock::time_point now) {
    if (!showing_) {
        return;
    }
    // A destroyed ad raises nothing more, so its card is taken down without a Closed event.
    if (showing_->ad->destroyed()) {
        showing_.reset();
        toScreen([](Engine& engine) {
            screenOf(engine).card_.reset();
            engine.pictures().remove(HouseAdScreen::kCardPicture);
        });
        return;
    }
    if (now < showing_->openedAt + seconds(showSeconds_)) {
        return;
    }
    if (showing_->rewarded && !showing_->rewardGranted) {
        // Marked before the event is raised, so later turns do not grant the reward again while
        // the card waits to be closed.
        showing_->rewardGranted = true;
        toScreen([](Engine& engine) {
            if (auto& card = screenOf(engine).card_) {
                card->closable = true;
            }
        });
        showing_->ad->raise(AdEvent::EarnedReward, {{}, {}, {"coins", 1.0}});
    }
    if (!playerCloses_ && showing_) {
        closeShowing();
    }
}

void HouseAdsBackend::closeShowing() {
    // Takes the ad out first because resetting showing_ would release it, and Closed still has to
    // be raised on it afterwards.
    const std::shared_ptr<Ad> ad = std::move(showing_->ad);
    showing_.reset();
    toScreen([](Engine& engine) {
        screenOf(engine).card_.reset();
        engine.pictures().remove(HouseAdScreen::kCardPicture);
    });
    ad->raise(AdEvent::Closed);
}

void HouseAdsBackend::initialize(std::function<void(const InitializationStatus&)> completion) {
    post([completion = std::move(completion)] {
        completion({{kAdapterName, {AdapterState::Ready, "house cards"}}});
    });
}

void HouseAdsBackend::setRequestConfiguration(const RequestConfiguration&) {}

void HouseAdsBackend::load(const std::shared_ptr<Ad>& ad, const AdRequest&) {
    post([this, ad] {
        // The list is fetched on the first load and kept. Loads queued while it is in flight share
        // that request.
        if (cards_.empty() && !listRequest_) {
            listRequest_ = web_->get(cardsUrl_, WebContent::Text);
        }
        loads_.push_back({ad, {}, nullptr});
    });
}

void HouseAdsBackend::show(const std::shared_ptr<Ad>& ad) {
    if (ad->format() != AdFormat::Banner) {
        post([this, ad] { showCard(ad); });
    }
}

void HouseAdsBackend::close(const std::shared_ptr<Ad>& ad) {
    post([this, ad] {
        // Checked again on the worker, because the card may have changed between the player's
        // click and this job.
        if (ad != nullptr && showing_ && showing_->ad == ad &&
            (!showing_->rewarded || showing_->rewardGranted)) {
            closeShowing();
        }
    });
}

void HouseAdsBackend::click(const std::shared_ptr<Ad>& ad) {
    if (ad == nullptr) {
        return;
    }
    post([ad] {
        ad->raise(AdEvent::Opened);
        ad->raise(AdEvent::Closed);
    });
}

void HouseAdsBackend::setPlayerCloses(bool playerCloses) {
    playerCloses_ = playerCloses;
    // The empty job wakes the worker, which then works out its deadline again with the new
    // setting.
    post([] {}); // a card left to close by itself may be due already
}

void HouseAdsBackend::destroy(const std::shared_ptr<Ad>& ad) {
    post([this, ad] {
        // Dropping the entry abandons a download in progress, so no result is reported for it.
        std::erase_if(loads_, [&](const Loading& loading) { return loading.ad == ad; });
        std::erase_if(creatives_, [&](const auto& entry) {
            return entry.first.expired() || entry.first.lock() == ad;
        });
        if (ad->format() == AdFormat::Banner) {
            toScreen([weak = std::weak_ptr<Ad>(ad)](Engine& engine) {
                auto& banner = screenOf(engine).banner_;
                // A newer banner may have taken the place since, and it must stay when an older ad
                // is destroyed.
                if (banner && sameAd(banner->ad, weak)) {
                    banner.reset();
                    engine.pictures().remove(HouseAdScreen::kBannerPicture);
                }
            });
        }
        // Ad::destroy sets the state before calling the backend, so this removes the ad's card at
        // once if it is the one showing.
        advanceShowing(Clock::now());
    });
}

void HouseAdsBackend::openAdInspector(std::function<void(const std::string& error)> closed) {
    post([closed = std::move(closed)] { closed({}); });
}

} // namespace eng::ads
