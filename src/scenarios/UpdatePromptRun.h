#pragma once

#include "app/Scenario.h"
#include "scenarios/ForkliftFinger.h"

#include <filesystem>
#include <memory>
#include <string>

namespace services {
class ServicesServer;
}

namespace app {

// "update-prompt": the reference services offer version "1.5" to the US region (sample
// documents with the offer written into the data folder), the game is "0.1". The popup decides when
// the menu first runs, and in the first visit the settings document comes 3 s later, so the player
// goes to the level select and back: on this second visit the popup shows. First launch, an
// optional update: UPDATE, LATER and the close control are on the screen, LATER closes the popup.
// Second launch against a document that forces the update: only UPDATE is on the screen, and it
// opens the store address. Needs a fresh data folder.
class UpdatePromptRun : public Scenario {
  public:
    UpdatePromptRun();
    ~UpdatePromptRun() override;

    std::string_view name() const override { return "update-prompt"; }
    std::string_view scene() const override { return "Giris"; }
    void prepare(eng::Engine& engine) override;
    ScenarioStatus update(eng::Engine& engine, eng::ScriptedInputSource& input) override;
    std::string summary(const eng::Engine& engine) const override;

  private:
    enum class Phase { WaitForSettings, ToLevelSelect, BackToMenu, CheckPopup, Answer, Done };

    // One frame of a launch's visits to the menu, on that launch's engine; Done when the
    // launch has shown what it should.
    ScenarioStatus visit(eng::Engine& engine);
    std::string checkFirstVisit(eng::Engine& engine) const;
    std::string checkPopup(eng::Engine& engine) const;
    std::string checkAnswer(eng::Engine& engine) const;
    std::string forcedLaunch(eng::Engine& engine);
    // (Re)starts the reference server on documents that offer the update, forced or not.
    std::string serve(const std::filesystem::path& dataFolder, bool force);
    ScenarioStatus tap(eng::Engine& engine);
    ScenarioStatus finish(std::string failure);

    std::unique_ptr<services::ServicesServer> server_;
    std::string startProblem_; // why the first launch cannot be played
    bool forced_ = false; // the launch being played offers a forced update
    Phase phase_ = Phase::WaitForSettings;
    int phaseFrames_ = 0;
    ForkliftTap tap_;
    std::string failure_;
    bool done_ = false;
};

} // namespace app
