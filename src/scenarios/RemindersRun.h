#pragma once

#include "app/Scenario.h"

#include <chrono>
#include <memory>
#include <string>

namespace eng {
class RecordingNotificationCentre;
}

namespace services {
class ServicesServer;
}

namespace app {

// "reminders": in the first scene the game goes to the background, comes back a day later and
// goes to the background again three hours after that. Exactly one ladder of six reminders is
// then pending, timed from the second pause: 2, 4, 6, 8, 10 and 15 days ahead, each with its
// own title and text.
class RemindersRun : public Scenario {
  public:
    RemindersRun();
    ~RemindersRun() override;

    std::string_view name() const override { return "reminders"; }
    std::string_view scene() const override { return "Giris"; }
    void prepare(eng::Engine& engine) override;
    ScenarioStatus update(eng::Engine& engine, eng::ScriptedInputSource& input) override;
    std::string summary(const eng::Engine& engine) const override;

  private:
    using Clock = std::chrono::system_clock;
    ScenarioStatus finish(std::string failure);
    std::string checkLadder() const;

    std::unique_ptr<services::ServicesServer> server_;
    eng::RecordingNotificationCentre* centre_ = nullptr; // owned by the engine
    std::shared_ptr<Clock::time_point> clock_;
    Clock::time_point secondPause_;
    int frame_ = 0;
    std::string failure_;
    bool done_ = false;
};

} // namespace app
