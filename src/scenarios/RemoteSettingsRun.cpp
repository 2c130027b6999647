/*
 * Checks that downloaded settings are applied, stored in order and used again after a restart
 * without a server. prepare() starts the server and records the stored keys; update() waits for
 * the last key, runs checkFirstLaunch(), shuts the engine down, stops the server and runs
 * checkSecondLaunch() on the same data folder. Both checks build their expected values with
 * sampleUsa() and compare them through differences(). Each check returns an empty text on success,
 * and finish() turns that text into the final status.
 */
#include "scenarios/RemoteSettingsRun.h"

#include "app/ServiceConfig.h"
#include "remote/MRM_JsonDataClass.h"
#include "remote/MainRemoteManager.h"
#include "scenarios/ServicesLaunch.h"
#include "servicesserver/ServicesServer.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace app {

namespace {

// The settings keys in the order the save writes them.
const std::vector<std::string> kWriteOrder{"AdmobActive",
                                           "AdmobBannerActive",
                                           "AdmobGecisActive",
                                           "AdmobRewardActive",
                                           "AdmobRewardGecisActive",
                                           "AdmobNativeActive",
                                           "AdmobAppOpenActive",
                                           "AppOpenShowPauseGame",
                                           "AppOpenShowStartGame",
                                           "inAppReviewActive",
                                           "Update",
                                           "ForceUpdate",
                                           "GlobalPromoActive",
                                           "RandomPromoActive",
                                           "ActiveThirdPartySDK",
                                           "AdmobAppId",
                                           "AdmobBanner",
                                           "AdmobBannerPosition",
                                           "AdmobBannerSize",
                                           "AdmobGecis",
                                           "AdmobReward",
                                           "AdmobRewardGecis",
                                           "AdmobNative",
                                           "AdmobAppOpen",
                                           "Version",
                                           "GlobalPromoURL",
                                           "AppOpenSessionCountForStartGame",
                                           "AdmobShowFirstSecond",
                                           "AdmobShowBetweenAds",
                                           "inAppReviewSession",
                                           "SavedGameRemote"};

// The USA values of the sample document as the server hands them out.
game::MRM_Values sampleUsa(const std::string& base) {
    std::ifstream in(services::ServicesServer::sampleDocuments() / "settings.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string document = text.str();
    // The search resumes where the replacement begins, so the loop ends only if base does not
    // itself contain the placeholder.
    for (std::size_t at = document.find("{base}"); at != std::string::npos;
         at = document.find("{base}", at)) {
        // 6 is the length of "{base}", braces included.
        document.replace(at, 6, base);
    }
    const auto parsed = game::MRM_JsonDataClass::FromJson(document);
    // A document that does not parse gives default values instead of an error; differences()
    // reports that case by its empty banner test.
    return parsed ? parsed->US : game::MRM_Values{};
}

// Empty when the manager holds the USA values.
std::string differences(const game::MainRemoteManager& manager, const game::MRM_Values& usa) {
    // Tested before the comparison, because a manager that is empty too would otherwise match an
    // unread document.
    if (usa.AdmobBanner.empty()) {
        return "the sample document could not be read";
    }
    if (manager.AdmobBanner != usa.AdmobBanner ||
        manager.AdmobShowBetweenAds != usa.AdmobShowBetweenAds ||
        manager.inAppReviewSession != usa.inAppReviewSession || manager.Version != usa.Version ||
        manager.AdmobBannerActive != usa.AdmobBannerActive ||
        manager.GlobalPromoURL != usa.GlobalPromoURL) {
        return "the manager does not hold the USA values";
    }
    return {};
}

} // namespace

RemoteSettingsRun::RemoteSettingsRun() = default;
RemoteSettingsRun::~RemoteSettingsRun() = default;

void RemoteSettingsRun::prepare(eng::Engine& engine) {
    services::ServicesServerOptions options;
    options.country = "US";
    server_ = std::make_unique<services::ServicesServer>(options);
    engine.web().services() = servicesUnder(server_->baseUrl());
    // Notes each key as it is set, repeats included, for the order check in checkFirstLaunch().
    // The hook captures this, so it must not be called once the scenario is gone.
    engine.settings().onSet = [this](std::string_view key) { writes_.emplace_back(key); };
}

ScenarioStatus RemoteSettingsRun::update(eng::Engine& engine, eng::ScriptedInputSource&) {
    if (!server_->running()) {
        return finish("the reference server did not start: " + server_->error());
    }
    waitForReplies(engine);
    // This key comes last in kWriteOrder, so once it is present the rest of the save should be in
    // writes_ as well. Checking on an earlier key could catch the save half done.
    if (!engine.settings().hasKey("SavedGameRemote")) {
        return engine.time().time() < 10.0 ? ScenarioStatus::Running
                                           : finish("nothing was stored within 10 s");
    }
    // The record is complete at this point. Removing the hook keeps later writes, such as any made
    // during shutdown, out of it.
    engine.settings().onSet = nullptr;
    if (std::string problem = checkFirstLaunch(engine); !problem.empty()) {
        return finish(problem);
    }
    // The program ends and starts again with the services down.
    engine.shutdown();
    // Stopped after the engine has shut down, so that the second launch is the one to meet a dead
    // server. The object itself is kept, because checkSecondLaunch() still asks it for its
    // address.
    server_->stop();
    return finish(checkSecondLaunch(engine));
}

std::string RemoteSettingsRun::checkFirstLaunch(eng::Engine& engine) const {
    const game::MainRemoteManager* manager = game::MainRemoteManager::MRM.get();
    if (manager == nullptr || !manager->GameRemoteSettigsLoaded) {
        return "the settings document was not applied";
    }
    if (engine.settings().getString("CountryPromo") != "USA") {
        return "the country lookup did not store the region USA";
    }
    const game::MRM_Values usa = sampleUsa(server_->baseUrl());
    if (std::string problem = differences(*manager, usa); !problem.empty()) {
        return problem;
    }
    // Other keys may be stored before the save, so the comparison starts at the first
    // "AdmobActive". From there the 31 keys must follow one another with nothing in between;
    // writes after them are ignored.
    const auto first = std::find(writes_.begin(), writes_.end(), kWriteOrder.front());
    // The length test has to come first: if the key was never written, first is the end and 0 < 31
    // fails here, before std::equal could read past the end.
    if (static_cast<std::size_t>(writes_.end() - first) < kWriteOrder.size() ||
        !std::equal(kWriteOrder.begin(), kWriteOrder.end(), first)) {
        return "the settings keys were not written in their order";
    }
    const eng::StoredSettings& stored = engine.settings();
    // The default of -1 is neither 0 nor 1, so a missing flag fails even when the expected value
    // is false, where a default of 0 would pass unnoticed.
    if (stored.getInt("SavedGameRemote") != 1 ||
        stored.getString("AdmobBanner") != usa.AdmobBanner ||
        stored.getInt("AdmobBannerActive", -1) != (usa.AdmobBannerActive ? 1 : 0) ||
        stored.getInt("inAppReviewSession", -1) != usa.inAppReviewSession) {
        return "the stored values are not the USA values";
    }
    return {};
}

std::string RemoteSettingsRun::checkSecondLaunch(eng::Engine& engine) {
    const std::filesystem::path folder = engine.settings().file().parent_path();
    if (folder.empty()) {
        return "the stored settings are kept in memory only: nothing survives a restart";
    }
    // Opens the folder the first launch wrote to, with the address of the server that is now
    // stopped, so the values can come from storage but not from a download.
    ServicesLaunch second(folder, servicesUnder(server_->baseUrl()));
    // The manager sends its request 3 s after start, so 3.5 goes just past it and leaves the retry
    // countdown running for the check below.
    second.run(3.5f);
    const game::MainRemoteManager* manager = game::MainRemoteManager::MRM.get();
    if (manager == nullptr) {
        return "no remote settings manager after the restart";
    }
    if (second.engine().settings().getInt("Session") != 2) {
        return "the second launch is not counted";
    }
    // Shows that the download really failed. Without this, matching values further down could have
    // come from the server rather than from the stored settings.
    if (manager->GameRemoteSettigsLoaded || manager->CountDownforTryAgainGameSettings <= 0) {
        return "the download with the server down did not fail and retry";
    }
    // Needs the same address as in the first launch, because it is written into the expected
    // values and the stored ones were made with it.
    const game::MRM_Values usa = sampleUsa(server_->baseUrl());
    if (std::string problem = differences(*manager, usa); !problem.empty()) {
        return "after the restart " + problem;
    }
    // The manager has to have copied the stored global address into its local one, which happens
    // when the promo chain runs.
    if (manager->LocalPromojsonUrl != usa.GlobalPromoURL) {
        return "the promo chain did not run on the stored values";
    }
    return {};
}

// An empty failure means success. done_ lets summary() tell a finished run without failure from
// one still going.
ScenarioStatus RemoteSettingsRun::finish(std::string failure) {
    failure_ = std::move(failure);
    done_ = true;
    return failure_.empty() ? ScenarioStatus::Succeeded : ScenarioStatus::Failed;
}

std::string RemoteSettingsRun::summary(const eng::Engine&) const {
    if (!failure_.empty()) {
        return failure_;
    }
    return done_ ? "USA values applied and stored in order; the second launch loaded them with "
                   "the server down and ran the promo chain"
                 : "not finished";
}

} // namespace app
