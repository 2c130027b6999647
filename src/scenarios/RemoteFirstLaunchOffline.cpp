/*
 * Records when each settings download fails while no server answers, then checks that nothing but
 * the launch count came of it. prepare() points the services at a dead address, and update() turns
 * the manager's retry countdown into failure times until the play time is over. check() then keeps
 * the first complaint from problem(), where an empty text means success. The countdown has to be
 * watched frame by frame, as it is the sign of failure used here.
 */
#include "scenarios/RemoteFirstLaunchOffline.h"

#include "app/ServiceConfig.h"
#include "remote/MainRemoteManager.h"
#include "scenarios/ServicesLaunch.h"
#include "servicesserver/ServicesServer.h"

#include <cmath>
#include <sstream>

namespace app {

namespace {

constexpr double kPlaySeconds = 130.0;
// Game time in seconds: 3, then 3 + 62 = 65 and 65 + 62 = 127. A fourth failure would come at 189,
// well after the 130 s played.
constexpr double kExpectedFailures[] = {3.0, 65.0, 127.0};
constexpr double kTolerance = 0.2;

} // namespace

void RemoteFirstLaunchOffline::prepare(eng::Engine& engine) {
    // A port that was free a moment ago: connections to it are refused.
    const std::string silent = [] {
        services::ServicesServer gone({});
        return gone.baseUrl();
    }();
    engine.web().services() = servicesUnder(silent);
}

ScenarioStatus RemoteFirstLaunchOffline::update(eng::Engine& engine, eng::ScriptedInputSource&) {
    waitForReplies(engine);
    const game::MainRemoteManager* manager = game::MainRemoteManager::MRM.get();
    if (manager == nullptr) {
        return ScenarioStatus::Running;
    }
    const int countdown = manager->CountDownforTryAgainGameSettings;
    // The countdown can stay at 60 for many frames, so a failure counts on the first of them. That
    // needs lastCountdown_ to be updated after this test.
    if (countdown == 60 && lastCountdown_ != 60) {
        failures_.push_back(engine.time().time());
    }
    lastCountdown_ = countdown;
    return engine.time().time() < kPlaySeconds ? ScenarioStatus::Running : check(engine);
}

ScenarioStatus RemoteFirstLaunchOffline::check(eng::Engine& engine) {
    failure_ = problem(engine);
    return failure_.empty() ? ScenarioStatus::Succeeded : ScenarioStatus::Failed;
}

std::string RemoteFirstLaunchOffline::problem(eng::Engine& engine) const {
    // Equal sizes let the loop below index both lists with one counter.
    if (std::size(kExpectedFailures) != failures_.size()) {
        return "expected 3 failed downloads";
    }
    for (std::size_t i = 0; i < failures_.size(); ++i) {
        if (std::abs(failures_[i] - kExpectedFailures[i]) > kTolerance) {
            return "a download failed at the wrong time";
        }
    }
    // Not null here, because update() returns early without a manager and is the one path to this
    // check.
    const game::MainRemoteManager& manager = *game::MainRemoteManager::MRM;
    if (manager.GameRemoteSettigsLoaded || manager.AdmobActive || !manager.AdmobBanner.empty()) {
        return "the scene defaults did not stay in force";
    }
    if (engine.find("GoogleMobileAds") == nullptr) {
        return "no ad controller was created";
    }
    const eng::StoredSettings& settings = engine.settings();
    if (settings.hasKey("SavedGameRemote") || settings.hasKey("AdmobActive") ||
        settings.hasKey("AdmobBanner")) {
        return "remote settings were stored";
    }
    if (settings.getInt("Session") != 1) {
        return "the launch count is not 1 (is the data folder fresh?)";
    }
    return {};
}

std::string RemoteFirstLaunchOffline::summary(const eng::Engine&) const {
    std::ostringstream line;
    line << (failure_.empty() ? "scene defaults kept, nothing stored" : failure_);
    if (failures_.empty()) {
        line << "; no download has failed yet";
        return line.str();
    }
    line << "; downloads failed at";
    for (double at : failures_) {
        line << ' ' << at << " s";
    }
    return line.str();
}

} // namespace app
