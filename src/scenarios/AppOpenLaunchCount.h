#pragma once

#include "app/Scenario.h"
#include "platform/log/Log.h"
#include "scenarios/ScriptedPlayer.h"
#include "scenarios/StepSequence.h"

#include <memory>
#include <string>

namespace app {

class AdsServices;

// "app-open-launch-count": the start-of-game app-open ad against the reference services, whose
// settings ask for more than 5 launches. The menu's own start comes before the ad controller
// exists, so the rule is met on the player's return to the menu. The fifth launch shows no
// app-open ad there; the program then restarts on the same data folder, and the sixth shows
// one ("6  5" logged). While it is on screen, returns from the background show no second one,
// and after it is dismissed none is left for the run. Needs a fresh data folder.
class AppOpenLaunchCount : public Scenario {
  public:
    AppOpenLaunchCount();
    ~AppOpenLaunchCount() override;

    std::string_view name() const override { return "app-open-launch-count"; }
    std::string_view scene() const override { return "Giris"; }
    void prepare(eng::Engine& engine) override;
    ScenarioStatus update(eng::Engine& engine, eng::ScriptedInputSource& input) override;
    std::string summary(const eng::Engine& engine) const override;

  private:
    void addFifthLaunch();
    void addSixthLaunch();
    ScenarioStatus sixthLaunch(eng::Engine& engine);

    eng::LogCapture log_;
    std::unique_ptr<AdsServices> services_;
    StepSequence fifth_;
    StepSequence sixth_;
    ScriptedPlayer player_;
    std::string failure_;
    bool resumedWhileUp_ = false;
    bool done_ = false;
};

} // namespace app
