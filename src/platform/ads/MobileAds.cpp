/*
 * Forwards the static ads calls to one process-wide backend, which serves nothing until
 * setBackend() installs another. Banner, interstitial and rewarded ads are handed back unloaded,
 * while rewarded interstitial and app-open ads start loading straight away and reach the caller
 * through a completion. The count of full-screen ads is kept here, apart from the backend, and
 * starts over when the backend is replaced.
 */
#include "platform/ads/MobileAds.h"

#include "platform/ads/Ad.h"
#include "platform/ads/AdsBackend.h"

#include <atomic>

namespace eng::ads {

namespace {

constexpr const char* kNoAds = "no ads on this run";

// Serves nothing: initialisation reports no adapters, every load fails at once.
class NoAdsBackend : public AdsBackend {
  public:
    void initialize(std::function<void(const InitializationStatus&)> completion) override {
        // Runs before initialize() returns, on the caller's thread; an empty std::function would
        // throw here.
        completion({});
    }
    void setRequestConfiguration(const RequestConfiguration&) override {}
    void load(const std::shared_ptr<Ad>& ad, const AdRequest&) override { ad->finishLoad(kNoAds); }
    void show(const std::shared_ptr<Ad>& ad) override {
        ad->raise(AdEvent::FailedToShow, AdEventArgs{kNoAds, {}, {}});
    }
    void destroy(const std::shared_ptr<Ad>&) override {}
    void openAdInspector(std::function<void(const std::string& error)> closed) override {
        closed(kNoAds);
    }
};

// Built on first use, so it does not depend on the order in which static objects are set up.
// Returns the pointer by reference so that setBackend() can replace it.
std::shared_ptr<AdsBackend>& currentBackend() {
    static std::shared_ptr<AdsBackend> backend = std::make_shared<NoAdsBackend>();
    return backend;
}

// Atomic because ad events arrive on the backend's thread while the game asks from others.
std::atomic<int> fullScreenCount{0};

} // namespace

void MobileAds::setBackend(std::shared_ptr<AdsBackend> backend) {
    // Null becomes a NoAdsBackend, which lets backend() dereference without a check.
    currentBackend() = backend ? std::move(backend) : std::make_shared<NoAdsBackend>();
    // An ad still counted under the old backend would otherwise keep fullScreenAdShowing() true.
    fullScreenCount = 0;
}

AdsBackend& MobileAds::backend() {
    return *currentBackend();
}

void MobileAds::initialize(std::function<void(const InitializationStatus&)> completion) {
    backend().initialize(std::move(completion));
}

void MobileAds::setRequestConfiguration(const RequestConfiguration& configuration) {
    backend().setRequestConfiguration(configuration);
}

void MobileAds::setiOSAppPauseOnBackground(bool /*pause*/) {}

void MobileAds::openAdInspector(std::function<void(const std::string& error)> closed) {
    backend().openAdInspector(std::move(closed));
}

std::shared_ptr<Ad> MobileAds::createBanner(const std::string& unitId, AdSize size, int position) {
    auto ad = std::make_shared<Ad>(AdFormat::Banner, unitId);
    ad->setLayout(size, position);
    return ad;
}

std::shared_ptr<Ad> MobileAds::createInterstitial(const std::string& unitId) {
    return std::make_shared<Ad>(AdFormat::Interstitial, unitId);
}

std::shared_ptr<Ad> MobileAds::createRewarded(const std::string& unitId) {
    return std::make_shared<Ad>(AdFormat::Rewarded, unitId);
}

void MobileAds::loadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                         LoadCompletion completion) {
    loadWithCompletion(std::make_shared<Ad>(AdFormat::RewardedInterstitial, unitId), request,
                       std::move(completion));
}

void MobileAds::loadAppOpen(const std::string& unitId, AdOrientation orientation,
                            const AdRequest& request, LoadCompletion completion) {
    auto ad = std::make_shared<Ad>(AdFormat::AppOpen, unitId);
    ad->setOrientation(orientation);
    loadWithCompletion(ad, request, std::move(completion));
}

void MobileAds::loadWithCompletion(const std::shared_ptr<Ad>& ad, const AdRequest& request,
                                   LoadCompletion completion) {
    // Both handlers share one completion, so state inside the callable is not split between two
    // copies.
    auto shared = std::make_shared<LoadCompletion>(std::move(completion));
    // A strong pointer in a handler that the ad itself holds would form a cycle and keep the ad
    // alive forever.
    std::weak_ptr<Ad> weak = ad;
    ad->on(AdEvent::Loaded, [weak, shared](const AdEventArgs&) {
        if (auto loaded = weak.lock()) {
            (*shared)(loaded, {});
        }
    });
    ad->on(AdEvent::FailedToLoad,
           [shared](const AdEventArgs& args) { (*shared)(nullptr, args.error); });
    // Comes after both handlers are registered, since a backend may end the load at once, as
    // NoAdsBackend does.
    ad->load(request);
}

bool MobileAds::fullScreenAdShowing() {
    return fullScreenCount > 0;
}

void MobileAds::noteFullScreen(int change) {
    // Changes add up: after +1, +1 and -1 the count is 1 and an ad still counts as showing.
    fullScreenCount += change;
}

} // namespace eng::ads
