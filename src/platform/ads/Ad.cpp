/*
 * Keeps an ad's state and handler list between the app's calls and the backend's answers. load and
 * show set the state before calling the backend, which later answers through finishLoad and raise.
 * The recursive handler mutex serialises events and destruction, and onScreen_ keeps the count of
 * full-screen ads balanced.
 */
#include "platform/ads/Ad.h"

#include "platform/ads/AdsBackend.h"
#include "platform/ads/MobileAds.h"

namespace eng::ads {

Ad::Ad(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}

void Ad::on(AdEvent event, Handler handler) {
    const std::lock_guard lock(handlersMutex_);
    handlers_.emplace_back(event, std::move(handler));
}

void Ad::load(const AdRequest& request) {
    if (destroyed()) {
        return;
    }
    // Set before the backend is called, since finishLoad accepts a result only in the Loading
    // state.
    state_ = State::Loading;
    MobileAds::backend().load(shared_from_this(), request);
}

void Ad::show() {
    if (destroyed()) {
        return;
    }
    state_ = State::Shown;
    MobileAds::backend().show(shared_from_this());
}

void Ad::destroy() {
    {
        // Waits for a handler on another thread, while a handler may still destroy its own ad
        // because the mutex is recursive.
        const std::lock_guard lock(handlersMutex_);
        if (destroyed()) {
            return;
        }
        state_ = State::Destroyed;
        handlers_.clear();
        // The exchange gives back the full-screen count once, even if Closed was raised earlier.
        if (onScreen_.exchange(false)) {
            MobileAds::noteFullScreen(-1);
        }
    }
    MobileAds::backend().destroy(shared_from_this());
}

void Ad::finishLoad(const std::string& error) {
    State expected = State::Loading;
    if (!state_.compare_exchange_strong(expected, error.empty() ? State::Loaded : State::Failed)) {
        return; // destroyed or shown meanwhile
    }
    if (error.empty()) {
        raise(AdEvent::Loaded);
    } else {
        raise(AdEvent::FailedToLoad, AdEventArgs{error, {}, {}});
    }
}

void Ad::raise(AdEvent event, const AdEventArgs& args) {
    const std::lock_guard lock(handlersMutex_);
    if (destroyed()) {
        return;
    }
    if (format_ != AdFormat::Banner) {
        if (event == AdEvent::Opened && !onScreen_.exchange(true)) {
            MobileAds::noteFullScreen(+1);
        } else if ((event == AdEvent::Closed || event == AdEvent::FailedToShow) &&
                   onScreen_.exchange(false)) {
            MobileAds::noteFullScreen(-1);
        }
    }
    // Handlers added by a handler first run at the next event.
    const std::size_t count = handlers_.size();
    // The state is tested before each handler, so one that destroys the ad stops the rest.
    for (std::size_t i = 0; i < count && !destroyed(); ++i) {
        if (handlers_[i].first == event) {
            const Handler handler = handlers_[i].second; // a handler may grow the list
            handler(args);
        }
    }
}

} // namespace eng::ads
