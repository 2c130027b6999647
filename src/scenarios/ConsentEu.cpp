/*
 * Plays the consent prompt through on a first launch and then restarts the program twice on the
 * same data folder. prepare starts a local reference server that names Germany as the country, and
 * update moves through the phases one frame at a time: wait for the prompt, hold, tap Accept, wait
 * for the delayed services. The last phase calls relaunches, which shuts the first engine down and
 * runs the later launches inside that single update. Every outcome passes through finish, where an
 * empty text means success.
 */
#include "scenarios/ConsentEu.h"

#include "app/HeadlessRunner.h"
#include "app/ServiceConfig.h"
#include "consent/GDPR.h"
#include "scenarios/ServicesLaunch.h"
#include "scenes/menu/ServicesKit.h"
#include "servicesserver/ServicesServer.h"

namespace app {

namespace {

constexpr const char* kPrompt = "GDPR_Popup_Landscape";
// Ten seconds counted in frames, because game time stands still during the hold and could not
// measure it.
constexpr int kHoldFrames = static_cast<int>(10.f / kScenarioFrameSeconds);

bool promptShown(eng::Engine& engine) {
    return engine.find(kPrompt) != nullptr;
}

} // namespace

ConsentEu::ConsentEu() = default;
ConsentEu::~ConsentEu() = default;

// Must run before the scene starts, so that its first country lookup already goes to this server.
void ConsentEu::prepare(eng::Engine& engine) {
    services::ServicesServerOptions options;
    options.country = "DE";
    server_ = std::make_unique<services::ServicesServer>(options);
    engine.web().services() = servicesUnder(server_->baseUrl());
}

ScenarioStatus ConsentEu::update(eng::Engine& engine, eng::ScriptedInputSource&) {
    if (!server_->running()) {
        return finish("the reference server did not start: " + server_->error());
    }
    waitForReplies(engine);
    ++phaseFrames_;
    switch (phase_) {
    case Phase::WaitForPrompt:
        if (promptShown(engine)) {
            phase_ = Phase::HoldTime;
            phaseFrames_ = 0;
        } else if (phaseFrames_ > 600) {
            return finish("no consent prompt within 10 s");
        }
        break;
    case Phase::HoldTime:
        // Checked on every held frame, so even a brief restart of time fails the run.
        if (engine.time().timeScale() != 0.f || engine.find("SplashLandScape") != nullptr) {
            return finish("time runs or the splash shows while the prompt is up");
        }
        if (server_->hits("/remote/settings.json") > 0 ||
            engine.find("GoogleMobileAds") != nullptr) {
            return finish("the 3 s and 7 s waits went on while time stood still");
        }
        if (phaseFrames_ >= kHoldFrames) {
            phase_ = Phase::Accept;
            tap_.start(scenes::consent_buttons::kAccept);
        }
        break;
    case Phase::Accept:
        if (tap_.step(engine) == ForkliftTap::State::Failed) {
            return finish("the Accept button cannot be tapped");
        }
        if (tap_.state() == ForkliftTap::State::Done) {
            // The default of -1 keeps "never stored" apart from the stored answer 0.
            if (promptShown(engine) || engine.settings().getInt("npa", -1) != 0 ||
                engine.time().timeScale() != 1.f) {
                return finish("Accept did not store npa 0, close the prompt and restart time");
            }
            phase_ = Phase::AfterAccept;
            acceptedAt_ = engine.time().time();
        }
        break;
    case Phase::AfterAccept:
        // Game time runs again here, and 7.5 s outlasts both the 3 s and the 7 s wait.
        if (engine.time().time() - acceptedAt_ < 7.5) {
            break;
        }
        // Exactly one settings request is accepted; a second one fails as well.
        if (server_->hits("/remote/settings.json") != 1 ||
            engine.find("GoogleMobileAds") == nullptr) {
            return finish("after Accept the settings request or the ad controller did not come");
        }
        return finish(relaunches(engine));
    }
    return ScenarioStatus::Running;
}

// Returns an empty string when both relaunches behave, otherwise the reason.
std::string ConsentEu::relaunches(eng::Engine& engine) {
    const std::filesystem::path folder = engine.settings().file().parent_path();
    if (folder.empty()) {
        return "the stored settings are kept in memory only: nothing survives a restart";
    }
    // The first program has to end before another opens its folder.
    engine.shutdown();
    eng::ServiceAddresses addresses = servicesUnder(server_->baseUrl());
    {
        // The inner scope closes this launch before the next one uses the same folder.
        ServicesLaunch again(folder, addresses);
        bool prompted = false;
        again.run(3.f, [&] { return prompted = promptShown(again.engine()); });
        if (prompted || again.engine().settings().getInt("npa", -1) != 0) {
            return "the relaunch asked again or lost the answer";
        }
    }
    // Only the country address is replaced, so the other services still answer while the lookup
    // gets status 503.
    addresses.country = server_->baseUrl() + "/fault/status/503/country";
    ServicesLaunch failing(folder, addresses);
    bool prompted = false;
    failing.run(3.f, [&] { return prompted = promptShown(failing.engine()); });
    const eng::StoredSettings& stored = failing.engine().settings();
    // The answer and both country values must be those left by the earlier launches, not defaults.
    if (prompted || stored.getInt("npa", -1) != 0 || stored.getString("CountryCode") != "DE" ||
        stored.getString("CountryPromo") != "OTHER") {
        return "a failed lookup changed the stored answer or country";
    }
    return {};
}

ScenarioStatus ConsentEu::finish(std::string failure) {
    failure_ = std::move(failure);
    done_ = true;
    return failure_.empty() ? ScenarioStatus::Succeeded : ScenarioStatus::Failed;
}

std::string ConsentEu::summary(const eng::Engine&) const {
    if (!failure_.empty()) {
        return failure_;
    }
    return done_ ? "prompt held time for 10 s, Accept stored npa 0; relaunches kept the answer, "
                   "also with the lookup failing"
                 : "not finished";
}

} // namespace app
