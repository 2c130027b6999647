/*
 * Records the app's calls under one mutex and leaves their outcome to the test, except for the
 * inspector, which reports closing at once without an error. Callbacks run with the mutex
 * released, and the queries return copies, so a test can go through a result while another thread
 * adds calls.
 */
#include "platform/ads/ScriptedAdsBackend.h"

#include <algorithm>

namespace eng::ads {

namespace {

// Takes no lock: callers already hold mutex_, which is not recursive.
int countOf(const std::vector<std::shared_ptr<Ad>>& ads, AdFormat format) {
    return static_cast<int>(std::count_if(
        ads.begin(), ads.end(), [format](const auto& ad) { return ad->format() == format; }));
}

} // namespace

void ScriptedAdsBackend::initialize(std::function<void(const InitializationStatus&)> completion) {
    const std::lock_guard lock(mutex_);
    ++initializeCount_;
    initializations_.push_back(std::move(completion));
}

void ScriptedAdsBackend::setRequestConfiguration(const RequestConfiguration& configuration) {
    const std::lock_guard lock(mutex_);
    configuration_ = configuration;
}

void ScriptedAdsBackend::load(const std::shared_ptr<Ad>& ad, const AdRequest& request) {
    const std::lock_guard lock(mutex_);
    loads_.push_back({ad, request});
}

void ScriptedAdsBackend::show(const std::shared_ptr<Ad>& ad) {
    const std::lock_guard lock(mutex_);
    shown_.push_back(ad);
}

void ScriptedAdsBackend::destroy(const std::shared_ptr<Ad>& ad) {
    const std::lock_guard lock(mutex_);
    destroyed_.push_back(ad);
}

void ScriptedAdsBackend::openAdInspector(std::function<void(const std::string& error)> closed) {
    {
        const std::lock_guard lock(mutex_);
        ++inspectorCount_;
    }
    // Called after the lock's scope ends, so the callback may use this backend, for example
    // inspectorCount(), without deadlocking.
    closed({});
}

void ScriptedAdsBackend::completeInitialization(const InitializationStatus& status) {
    std::vector<std::function<void(const InitializationStatus&)>> pending;
    {
        const std::lock_guard lock(mutex_);
        // Taking the whole list answers each completion once: with two pending, both get this
        // status and a second call runs none. An initialize() made from inside a completion waits
        // for the next call.
        pending.swap(initializations_);
    }
    for (auto& completion : pending) {
        completion(status);
    }
}

int ScriptedAdsBackend::initializeCount() const {
    const std::lock_guard lock(mutex_);
    return initializeCount_;
}

RequestConfiguration ScriptedAdsBackend::configuration() const {
    const std::lock_guard lock(mutex_);
    return configuration_;
}

// Keeps the order of the requests, which lastLoaded() relies on; the copied calls still point to
// the same ads.
std::vector<ScriptedAdsBackend::LoadCall> ScriptedAdsBackend::loads(AdFormat format) const {
    const std::lock_guard lock(mutex_);
    std::vector<LoadCall> found;
    for (const auto& call : loads_) {
        if (call.ad->format() == format) {
            found.push_back(call);
        }
    }
    return found;
}

int ScriptedAdsBackend::loadCount(AdFormat format) const {
    // No lock here, because loads() takes it.
    return static_cast<int>(loads(format).size());
}

std::shared_ptr<Ad> ScriptedAdsBackend::lastLoaded(AdFormat format) const {
    const auto found = loads(format);
    // The latest requested load, whether or not it has finished.
    return found.empty() ? nullptr : found.back().ad;
}

std::vector<std::shared_ptr<Ad>> ScriptedAdsBackend::shown() const {
    const std::lock_guard lock(mutex_);
    return shown_;
}

int ScriptedAdsBackend::shownCount(AdFormat format) const {
    const std::lock_guard lock(mutex_);
    return countOf(shown_, format);
}

int ScriptedAdsBackend::destroyedCount(AdFormat format) const {
    const std::lock_guard lock(mutex_);
    return countOf(destroyed_, format);
}

int ScriptedAdsBackend::inspectorCount() const {
    const std::lock_guard lock(mutex_);
    return inspectorCount_;
}

} // namespace eng::ads
