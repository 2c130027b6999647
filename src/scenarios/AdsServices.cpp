/*
 * Builds the ad services a scenario runs against. The constructor writes an edited copy of the
 * sample documents and starts a server on it; serve() then points an engine at that server and
 * installs a house ads backend. The first thing to go wrong is kept in problem_, which callers
 * check before they go on. The free functions at the end look up the launch's ad controller and
 * tell whether its ads are loaded.
 */
#include "scenarios/AdsServices.h"

#include "ads/GoogleMobileAdsScript.h"
#include "app/ServiceConfig.h"
#include "platform/ads/Ad.h"
#include "platform/ads/HouseAdsBackend.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Engine.h"
#include "servicesserver/ServicesServer.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace app {

namespace {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sample documents in `folder`, with `values` set in every region of the settings.
std::string writeDocuments(const std::filesystem::path& folder,
                           const std::map<std::string, std::string>& values) {
    // The error is not looked at here: if the folder could not be made, the first copy below fails
    // and reports it.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path samples = services::ServicesServer::sampleDocuments();
    for (const char* name : {"localpromo.json", "randompromo.json"}) {
        std::filesystem::copy_file(samples / name, folder / name,
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error) {
            return "cannot copy " + std::string(name) + ": " + error.message();
        }
    }
    std::string settings = readFile(samples / "settings.json");
    for (const auto& [member, value] : values) {
        // Group 1 keeps the quoted name, the colon and the blanks; the rest matches up to a comma,
        // closing brace or line end. With the value 5, "Count": 3, becomes "Count": 5, in each
        // place the member occurs. This suits plain numbers and words, not strings with commas,
        // arrays or objects.
        const std::regex entry("(\"" + member + "\"\\s*:\\s*)[^,}\\n]+");
        if (!std::regex_search(settings, entry)) {
            return "the sample settings have no member " + member;
        }
        settings = std::regex_replace(settings, entry,
                                      "$01" + value); // $01: a value may start with a digit
    }
    std::ofstream(folder / "settings.json") << settings;
    return {};
}

} // namespace

// After a failure in the documents no server is made, and addresses() then returns empty
// addresses.
AdsServices::AdsServices(const std::filesystem::path& folder,
                         const std::map<std::string, std::string>& values)
    : problem_(writeDocuments(folder, values)) {
    if (!problem_.empty()) {
        return;
    }
    services::ServicesServerOptions options;
    options.documents = folder;
    options.country = "US";
    server_ = std::make_unique<services::ServicesServer>(options);
    if (!server_->running()) {
        problem_ = "the reference server did not start: " + server_->error();
    }
}

// The backend is set globally on MobileAds, so it is taken out here and does not stay installed
// after the scenario.
AdsServices::~AdsServices() {
    eng::ads::MobileAds::setBackend(nullptr);
}

std::string AdsServices::problem() const {
    return problem_;
}

eng::ServiceAddresses AdsServices::addresses() const {
    return server_ ? servicesUnder(server_->baseUrl()) : eng::ServiceAddresses{};
}

// Called once for each launch, as every engine needs its own addresses and a backend attached to
// it.
void AdsServices::serve(eng::Engine& engine) const {
    engine.web().services() = addresses();
    auto backend = std::make_shared<eng::ads::HouseAdsBackend>(addresses().adCards, kShowSeconds);
    backend->attach(engine);
    eng::ads::MobileAds::setBackend(std::move(backend));
}

game::GoogleMobileAdsScript* adController(const eng::Engine& engine) {
    game::GoogleMobileAdsScript* controller =
        game::GoogleMobileAdsScript::_googleMobileAdsScript.get();
    // The controller pointer is static and can outlast a launch, so its engine is compared by
    // address with the one asked about.
    return controller != nullptr && &controller->engine() == &engine ? controller : nullptr;
}

bool allFourLoaded(const game::GoogleMobileAdsScript& controller) {
    const auto interstitial = controller.currentInterstitial();
    const auto rewarded = controller.currentRewarded();
    // For the app-open and rewarded interstitial ads, having a current ad is enough; only the
    // other two are asked whether they are loaded.
    return interstitial != nullptr && interstitial->isLoaded() && rewarded != nullptr &&
           rewarded->isLoaded() && controller.currentAppOpen() != nullptr &&
           controller.currentRewardedInterstitial() != nullptr;
}

} // namespace app
