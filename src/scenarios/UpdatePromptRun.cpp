/*
 * Checks an update popup over two launches of the game against a local server. The first launch is
 * played one frame per update call on the caller's engine; when it succeeds, that engine is shut
 * down and the second launch runs to its end inside the same call. Both go through the same phases
 * in visit, with forced_ choosing what is expected. The checks return an empty string for success
 * or the reason for failure, and finish turns that into the scenario's status.
 */
#include "scenarios/UpdatePromptRun.h"

#include "app/HeadlessRunner.h"
#include "app/ServiceConfig.h"
#include "platform/core/Engine.h"
#include "platform/locale/Words.h"
#include "platform/ui/Text.h"
#include "remote/MainRemoteManager.h"
#include "remote/UpdateManager.h"
#include "scenarios/ScriptedPlayer.h"
#include "scenarios/ServicesLaunch.h"
#include "scenes/levelselect/LevelSelectScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/menu/UpdateKit.h"
#include "servicesserver/ServicesServer.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace app {

namespace {

namespace controls = scenes::update_controls;
constexpr const char* kPopup = "LandscapeShowPopupUpdate";
constexpr const char* kPortraitPopup = "PortraitShowPopupUpdate";
constexpr int kSettingsFrames = static_cast<int>(10.f / kScenarioFrameSeconds);
// Limit for a scene change or a popup's answer, counted from the start of the phase.
constexpr int kSceneFrames = 120;

bool shown(const eng::Engine& engine, const char* name) {
    return ScriptedPlayer::see(engine, name) != nullptr;
}

// The sample documents with an update to "1.5" offered to the US region, forced or not,
// written to `folder`.
bool writeOfferDocuments(const std::filesystem::path& folder, bool force) {
    const std::filesystem::path samples = services::ServicesServer::sampleDocuments();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const char* name : {"localpromo.json", "randompromo.json"}) {
        // Overwriting lets a repeated run reuse the folder. If the folder could not be created,
        // the copy fails and reports it.
        std::filesystem::copy_file(samples / name, folder / name,
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error) {
            return false;
        }
    }
    std::ifstream in(samples / "settings.json");
    // With exceptions off, a missing or malformed file gives a discarded value, which is not an
    // object and so fails the next test.
    nlohmann::json document = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object() || !document.contains("US")) {
        return false;
    }
    // The region edited here has to match the country that serve gives the server, or the game
    // would not be offered the update.
    document["US"]["Update"] = true;
    document["US"]["ForceUpdate"] = force;
    document["US"]["Version"] = "1.5";
    std::ofstream out(folder / "settings.json");
    out << document.dump(2);
    return static_cast<bool>(out);
}

} // namespace

UpdatePromptRun::UpdatePromptRun() = default;
// Defined here, where ServicesServer is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
UpdatePromptRun::~UpdatePromptRun() = default;

void UpdatePromptRun::prepare(eng::Engine& engine) {
    // Accepts a link without opening a browser, so the run stays headless.
    engine.application().urlOpener = [](const std::string&) { return true; };
    const std::filesystem::path folder = engine.settings().file().parent_path();
    if (folder.empty()) {
        startProblem_ = "the stored settings are kept in memory only: no data folder";
        return;
    }
    startProblem_ = serve(folder, /*force=*/false);
    if (startProblem_.empty()) {
        // Set only once the server is up, because the addresses are built from its base URL.
        engine.web().services() = servicesUnder(server_->baseUrl());
    }
}

std::string UpdatePromptRun::serve(const std::filesystem::path& dataFolder, bool force) {
    if (server_ != nullptr) {
        // Assigning a new server below would destroy the old one only after the new one was
        // constructed, so the old one is stopped first.
        server_->stop();
    }
    services::ServicesServerOptions options;
    options.country = "US";
    // Each kind of offer has its own folder, so the second launch does not rewrite the documents
    // of the first.
    options.documents = dataFolder / (force ? "forced-offer" : "optional-offer");
    if (!writeOfferDocuments(options.documents, force)) {
        return "the offer documents could not be written to " + options.documents.string();
    }
    server_ = std::make_unique<services::ServicesServer>(options);
    return server_->running() ? std::string{}
                              : "the reference server did not start: " + server_->error();
}

ScenarioStatus UpdatePromptRun::update(eng::Engine& engine, eng::ScriptedInputSource&) {
    // prepare returns nothing, so a problem found there is kept and reported on the first update.
    if (!startProblem_.empty()) {
        return finish(startProblem_);
    }
    waitForReplies(engine);
    const ScenarioStatus status = visit(engine);
    if (status == ScenarioStatus::Succeeded) {
        // Success of the first launch is only half of the scenario; the result of the second one
        // decides the outcome.
        return finish(forcedLaunch(engine));
    }
    return status;
}

ScenarioStatus UpdatePromptRun::visit(eng::Engine& engine) {
    // Set back to 0 on each move to another phase that waits, so the first frame in a phase counts
    // as 1.
    ++phaseFrames_;
    switch (phase_) {
    case Phase::WaitForSettings: {
        const game::MainRemoteManager* manager = game::MainRemoteManager::MRM.get();
        // A missing manager and settings that are not loaded yet are both treated as still
        // waiting.
        if (manager == nullptr || !manager->GameRemoteSettigsLoaded) {
            return phaseFrames_ < kSettingsFrames
                       ? ScenarioStatus::Running
                       : finish("the settings document was not applied within 10 s");
        }
        // Checked on the frame the settings are first seen as loaded, before the tap that leaves
        // the menu.
        if (std::string problem = checkFirstVisit(engine); !problem.empty()) {
            return finish(problem);
        }
        tap_.start(scenes::menu_buttons::kCraneLevels);
        phase_ = Phase::ToLevelSelect;
        phaseFrames_ = 0;
        return ScenarioStatus::Running;
    }
    case Phase::ToLevelSelect:
        // A tap takes several calls, and the scene name is looked at only after it is done. Its
        // frames count towards the phase limit, but that limit is not tested until the tap ends.
        if (tap_.state() != ForkliftTap::State::Done) {
            return tap(engine);
        }
        if (engine.scenes().activeName() == "Level Selects") {
            tap_.start(scenes::level_select::kBackButton);
            phase_ = Phase::BackToMenu;
            phaseFrames_ = 0;
        }
        break;
    case Phase::BackToMenu:
        if (tap_.state() != ForkliftTap::State::Done) {
            return tap(engine);
        }
        if (engine.scenes().activeName() == "Giris") {
            phase_ = Phase::CheckPopup;
            phaseFrames_ = 0;
        }
        break;
    case Phase::CheckPopup:
        if (phaseFrames_ < 3) {
            break; // the menu's first run
        }
        if (std::string problem = checkPopup(engine); !problem.empty()) {
            return finish(problem);
        }
        // LATER is not on the screen in a forced launch, so there the run answers with UPDATE.
        tap_.start(forced_ ? controls::kUpdate : controls::kLater);
        phase_ = Phase::Answer;
        phaseFrames_ = 0;
        return ScenarioStatus::Running;
    case Phase::Answer:
        if (tap_.state() != ForkliftTap::State::Done) {
            return tap(engine);
        }
        // Gives the game a few frames to react; frames spent on the tap are included, so the check
        // comes on the fifth frame at the earliest.
        if (phaseFrames_ > 4) {
            if (std::string problem = checkAnswer(engine); !problem.empty()) {
                return finish(problem);
            }
            phase_ = Phase::Done;
            return ScenarioStatus::Succeeded;
        }
        break;
    case Phase::Done:
        return ScenarioStatus::Succeeded;
    }
    // Reached by the phases that break out of the switch. One that has just moved on has a count
    // of 0 and therefore keeps running.
    return phaseFrames_ < kSceneFrames ? ScenarioStatus::Running
                                       : finish("the scene did not change after a tap");
}

ScenarioStatus UpdatePromptRun::tap(eng::Engine& engine) {
    if (tap_.step(engine) == ForkliftTap::State::Failed) {
        return finish(std::string(tap_.button()) + " cannot be tapped");
    }
    return ScenarioStatus::Running;
}

std::string UpdatePromptRun::checkFirstVisit(eng::Engine& engine) const {
    if (engine.findObjectOfType<game::UpdateManager>() == nullptr) {
        return "the menu has no update manager";
    }
    // Both layouts are checked, so a popup in the wrong orientation is caught as well.
    if (shown(engine, kPopup) || shown(engine, kPortraitPopup)) {
        return "the popup shows on the first visit, before the settings came";
    }
    return {};
}

std::string UpdatePromptRun::checkPopup(eng::Engine& engine) const {
    const auto* prompt = engine.findObjectOfType<game::UpdateManager>();
    // Exact comparison is intended: 1.5 has an exact float form, and 0.1f is compared with the
    // same float literal.
    if (prompt == nullptr || prompt->CurrentVersion != 0.1f || prompt->RemoteVersion != 1.5f ||
        !prompt->UpdateActive || prompt->ForceUpdateActive != forced_) {
        return "the update manager did not compare 1.5 with 0.1 as offered";
    }
    if (!shown(engine, kPopup)) {
        return "the popup does not show on the visit after the settings came";
    }
    if (shown(engine, kPortraitPopup)) {
        return "the portrait popup shows on a landscape screen";
    }
    const eng::GameObject* message = ScriptedPlayer::see(engine, "LandscapeShowPopupUpdate/Text");
    const std::string& expected = eng::word(
        engine, eng::WordIDs::NewUpdateAvailableYoucanhaveinnovationsbyupdatingthegameimmediately);
    // An empty expected word fails too, otherwise a blank label would match a missing table entry.
    if (message == nullptr || expected.empty() ||
        message->getComponent<eng::Text>()->text != expected) {
        return "the popup does not show the word table's message";
    }
    if (!shown(engine, controls::kUpdate)) {
        return "the popup has no UPDATE control";
    }
    const bool later = shown(engine, controls::kLater);
    const bool close = shown(engine, controls::kClose);
    if (forced_ && (later || close)) {
        return "a forced update shows LATER or the close control";
    }
    // Both controls must be present, so hiding just one of them is already a failure.
    if (!forced_ && !(later && close)) {
        return "an optional update hides LATER or the close control";
    }
    return {};
}

std::string UpdatePromptRun::checkAnswer(eng::Engine& engine) const {
    if (!forced_) {
        return shown(engine, kPopup) ? "LATER did not close the popup" : std::string{};
    }
    // Compared with the address this engine was given, so the test holds whatever the store
    // address is.
    if (engine.application().lastOpenedUrl() != engine.web().services().store) {
        return "UPDATE did not open the store address";
    }
    // A forced update may not be dismissed, so here the popup has to remain after the tap, the
    // opposite of the optional case.
    return shown(engine, kPopup) ? std::string{} : "a forced update's popup closed";
}

std::string UpdatePromptRun::forcedLaunch(eng::Engine& engine) {
    // Read before the shutdown, since the second launch must use the same data folder.
    const std::filesystem::path folder = engine.settings().file().parent_path();
    engine.shutdown();
    if (std::string problem = serve(folder, /*force=*/true); !problem.empty()) {
        return problem;
    }
    // The phases start over for the new engine, and forced_ must be set before the first visit
    // because the checks and the choice of button read it.
    forced_ = true;
    phase_ = Phase::WaitForSettings;
    phaseFrames_ = 0;
    ServicesLaunch second(folder, servicesUnder(server_->baseUrl()));
    second.engine().application().urlOpener = [](const std::string&) { return true; };
    ScenarioStatus status = ScenarioStatus::Running;
    second.run(30.f, [&] {
        // The status is kept outside the lambda because run does not say why it stopped. If it is
        // still Running afterwards, the 30 s ran out.
        status = visit(second.engine());
        return status != ScenarioStatus::Running;
    });
    if (status == ScenarioStatus::Running) {
        return "the forced launch did not finish within 30 s";
    }
    // visit has already stored the reason through finish; a copy is returned, and update passes it
    // to finish again.
    return status == ScenarioStatus::Succeeded ? std::string{} : failure_;
}

ScenarioStatus UpdatePromptRun::finish(std::string failure) {
    // An empty text stands for success, so callers can hand over a check's result unchanged.
    failure_ = std::move(failure);
    done_ = true;
    return failure_.empty() ? ScenarioStatus::Succeeded : ScenarioStatus::Failed;
}

std::string UpdatePromptRun::summary(const eng::Engine&) const {
    if (!failure_.empty()) {
        return failure_;
    }
    return done_ ? "1.5 offered against 0.1: no popup on the first visit; on the next, optional "
                   "(UPDATE, LATER, X; LATER closed it), then forced (UPDATE only; it opened the "
                   "store)"
                 : "not finished";
}

} // namespace app
