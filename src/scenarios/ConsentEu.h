#pragma once

#include "app/Scenario.h"
#include "scenarios/ForkliftFinger.h"

#include <memory>
#include <string>

namespace services {
class ServicesServer;
}

namespace app {

// "consent-eu": the country lookup says "DE". On the first launch the consent prompt shows and
// the game's time stands still: for 10 s of play neither the settings request (due 3 s after
// start) nor the ad controller (7 s) comes. The player taps Accept: "npa" is 0 and time runs,
// so both follow. A relaunch shows no prompt; a relaunch whose lookup fails keeps the answer
// and the stored country. Needs a fresh data folder.
class ConsentEu : public Scenario {
  public:
    ConsentEu();
    ~ConsentEu() override;

    std::string_view name() const override { return "consent-eu"; }
    std::string_view scene() const override { return "Giris"; }
    void prepare(eng::Engine& engine) override;
    ScenarioStatus update(eng::Engine& engine, eng::ScriptedInputSource& input) override;
    std::string summary(const eng::Engine& engine) const override;

  private:
    enum class Phase { WaitForPrompt, HoldTime, Accept, AfterAccept };
    ScenarioStatus finish(std::string failure);
    std::string relaunches(eng::Engine& engine);

    std::unique_ptr<services::ServicesServer> server_;
    Phase phase_ = Phase::WaitForPrompt;
    int phaseFrames_ = 0;
    double acceptedAt_ = 0.0;
    ForkliftTap tap_;
    std::string failure_;
    bool done_ = false;
};

} // namespace app
