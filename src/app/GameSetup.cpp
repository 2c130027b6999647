/*
 * Builds a ready engine and picks its first scene. createGame resolves the data folder, loads
 * settings and service addresses from it, then chooses the advert backend, seeds the random
 * numbers and registers the scenes. startScene looks the scene up in that engine, so it has to
 * come second.
 */
#include "app/GameSetup.h"

#include "app/ServiceConfig.h"
#include "platform/ads/HouseAdsBackend.h"
#include "platform/ads/MobileAds.h"
#include "platform/log/Log.h"
#include "platform/notify/DesktopNotificationCentre.h"
#include "platform/notify/Notifications.h"
#include "platform/store/DataDirectory.h"
#include "scenes/SceneList.h"

namespace app {

std::unique_ptr<eng::Engine> createGame(const ProgramOptions& options) {
    const std::filesystem::path folder = dataFolder(options);
    auto engine = std::make_unique<eng::Engine>(folder / eng::kSettingsFileName);
    engine->web().services() = loadServiceAddresses(options.services, folder);
    const std::string& cards = engine->web().services().adCards;
    // An explicit choice wins: "house" turns house adverts on and any other text turns them off.
    // With no choice made, they run when adCards is set.
    const bool houseAds = options.ads == "house" || (options.ads.empty() && !cards.empty());
    if (houseAds) {
        auto backend = std::make_shared<eng::ads::HouseAdsBackend>(cards);
        backend->attach(*engine);
        eng::ads::MobileAds::setBackend(std::move(backend));
    } else {
        eng::ads::MobileAds::setBackend(nullptr);
    }
    engine->random().seed(options.seed);
    eng::installNotificationCentre(*engine,
                                   std::make_unique<eng::DesktopNotificationCentre>(folder));
    scenes::registerScenes(engine->scenes());
    return engine;
}

int startScene(const eng::Engine& engine, const ProgramOptions& options) {
    if (options.scene.empty()) {
        return engine.scenes().count() > 0 ? 0 : -1;
    }
    const int index = engine.scenes().indexOf(options.scene);
    if (index < 0) {
        eng::logWarning("cranesim: no scene named '" + options.scene + "'");
    }
    return index;
}

} // namespace app
