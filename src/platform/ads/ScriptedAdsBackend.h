#pragma once

#include "platform/ads/Ad.h"
#include "platform/ads/AdsBackend.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng::ads {

// A backend that tests drive: it records what the app asked for, and the test completes the
// initialisation, ends loads and raises events when and on whichever thread it chooses (the
// recorded ads are thread-safe to answer through).
class ScriptedAdsBackend : public AdsBackend {
  public:
    struct LoadCall {
        std::shared_ptr<Ad> ad;
        AdRequest request;
    };

    void initialize(std::function<void(const InitializationStatus&)> completion) override;
    void setRequestConfiguration(const RequestConfiguration& configuration) override;
    void load(const std::shared_ptr<Ad>& ad, const AdRequest& request) override;
    void show(const std::shared_ptr<Ad>& ad) override;
    void destroy(const std::shared_ptr<Ad>& ad) override;
    void openAdInspector(std::function<void(const std::string& error)> closed) override;

    // Calls the pending initialisation completion (on the calling thread).
    void completeInitialization(const InitializationStatus& status);

    int initializeCount() const;
    RequestConfiguration configuration() const;
    std::vector<LoadCall> loads(AdFormat format) const;
    int loadCount(AdFormat format) const;
    // The newest ad of a kind that was loaded; null when none.
    std::shared_ptr<Ad> lastLoaded(AdFormat format) const;
    std::vector<std::shared_ptr<Ad>> shown() const;
    int shownCount(AdFormat format) const;
    int destroyedCount(AdFormat format) const;
    int inspectorCount() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void(const InitializationStatus&)>> initializations_;
    int initializeCount_ = 0;
    RequestConfiguration configuration_;
    std::vector<LoadCall> loads_;
    std::vector<std::shared_ptr<Ad>> shown_;
    std::vector<std::shared_ptr<Ad>> destroyed_;
    int inspectorCount_ = 0;
};

} // namespace eng::ads
