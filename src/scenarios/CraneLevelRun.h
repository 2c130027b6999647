#pragma once

#include "app/Scenario.h"
#include "scenarios/CraneDelivery.h"
#include "scenarios/ForkliftFinger.h"

#include <memory>
#include <string>

namespace eng {
class Engine;
}

namespace app {

// "crane-level": the crane level 1 from the main menu through its result screen, and its
// result in the level select after a restart of the program. The player taps the menu's
// crane-levels button and the level's button in the level select, plays the level to
// completion (the crane-delivery script), taps the result screen's button that collects the
// stars, and must see the level as completed with all its stars back in the level select.
// Then the program restarts in-process: the engine is shut down (which saves the stored
// settings) and a fresh one is made by createGame on the same data folder, which starts in
// the main menu; there the player goes to the level select again and must see the same.
// Needs a data folder whose profile has not completed the level yet.
class CraneLevelRun : public Scenario {
  public:
    CraneLevelRun();
    ~CraneLevelRun() override;

    std::string_view name() const override { return "crane-level"; }
    std::string_view scene() const override { return "Giris"; }
    ScenarioStatus update(eng::Engine& engine, eng::ScriptedInputSource& input) override;
    std::string summary(const eng::Engine& engine) const override;

  private:
    enum class Phase {
        OpenLevelSelect,
        CheckFreshProfile,
        OpenLevel,
        Play,
        WaitForResult,
        CollectStars,
        CheckLevelSelect,
        Restart,
        Done,
        Failed,
    };
    ScenarioStatus fail(std::string why);
    void enter(Phase next);
    // Taps `button` over two frames; true once the tap is done, failing the run if it cannot.
    bool tapped(eng::Engine& engine, const char* button);
    // The crane level's record as the level select shows it: "Completed" and stars earned.
    bool shownCompleted(eng::Engine& engine, int& stars);
    ScenarioStatus restart(eng::Engine& engine);

    Phase phase_ = Phase::OpenLevelSelect;
    int phaseFrames_ = 0;
    ForkliftTap tap_;
    bool tapStarted_ = false;
    std::unique_ptr<CraneDelivery> crane_;
    std::string failure_;
    double levelSeconds_ = 0.0;
    int starsBefore_ = -1;
    int starsAfterPlay_ = -1;
    int starsAfterRestart_ = -1;
};

} // namespace app
