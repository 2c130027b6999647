#pragma once

#include "platform/web/ServiceAddresses.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace eng {
class Engine;
}

namespace game {
class GoogleMobileAdsScript;
}

namespace services {
class ServicesServer;
}

namespace app {

// The services of the ads scenarios: the reference server in-process, whose country lookup
// says "US" (no consent prompt stops the clock), serving the sample documents with some ad
// values of every region replaced, and the house ads it lists, each full-screen ad closing
// after kShowSeconds of wall time. Lives for the whole scenario, over several launches.
class AdsServices {
  public:
    static constexpr float kShowSeconds = 1.f;

    // `values`: settings members and the JSON text they take ("AdmobRewardGecisActive" ->
    // "true"); the edited documents go to `folder`.
    AdsServices(const std::filesystem::path& folder,
                const std::map<std::string, std::string>& values);
    ~AdsServices();

    // Empty when the server serves, else why not.
    std::string problem() const;
    eng::ServiceAddresses addresses() const;
    // Points a launch at these services and shows house ads from them (createGame has already
    // picked the program's own backend by then).
    void serve(eng::Engine& engine) const;

  private:
    std::string problem_;
    std::unique_ptr<services::ServicesServer> server_;
};

// The launch's ad controller, once its remote settings manager has made it (one left in the
// engine of an earlier launch does not count).
game::GoogleMobileAdsScript* adController(const eng::Engine& engine);
// The interstitial and the rewarded ad have loaded, and so have an app-open and a rewarded
// interstitial ad.
bool allFourLoaded(const game::GoogleMobileAdsScript& controller);

} // namespace app
