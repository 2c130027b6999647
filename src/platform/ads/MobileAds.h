#pragma once

#include "platform/ads/AdTypes.h"

#include <functional>
#include <memory>
#include <string>

namespace eng::ads {

class Ad;
class AdsBackend;

// The ads SDK as the game sees it: one process-wide backend (none until the program picks
// one: then every load fails), initialisation, the global request configuration, the ad
// inspector and the ad objects of each kind. Called on the main thread; the completions and
// ad events come on the backend's thread.
class MobileAds {
  public:
    using LoadCompletion = std::function<void(std::shared_ptr<Ad> ad, const std::string& error)>;

    // nullptr selects "no ads".
    static void setBackend(std::shared_ptr<AdsBackend> backend);
    static AdsBackend& backend();

    static void initialize(std::function<void(const InitializationStatus&)> completion);
    static void setRequestConfiguration(const RequestConfiguration& configuration);
    // Pauses the app while a full-screen ad shows on platforms that need it; no effect here.
    static void setiOSAppPauseOnBackground(bool pause);
    static void openAdInspector(std::function<void(const std::string& error)> closed);

    static std::shared_ptr<Ad> createBanner(const std::string& unitId, AdSize size, int position);
    static std::shared_ptr<Ad> createInterstitial(const std::string& unitId);
    static std::shared_ptr<Ad> createRewarded(const std::string& unitId);
    // Loads an ad and hands it to the completion (null with an error text on failure).
    static void loadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                         LoadCompletion completion);
    static void loadAppOpen(const std::string& unitId, AdOrientation orientation,
                            const AdRequest& request, LoadCompletion completion);

    // A full-screen ad is on screen (from its opened event to its close, failure or
    // destruction). Any thread.
    static bool fullScreenAdShowing();
    static void noteFullScreen(int change);

  private:
    static void loadWithCompletion(const std::shared_ptr<Ad>& ad, const AdRequest& request,
                                   LoadCompletion completion);
};

} // namespace eng::ads
