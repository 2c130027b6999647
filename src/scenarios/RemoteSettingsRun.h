#pragma once

#include "app/Scenario.h"

#include <memory>
#include <string>
#include <vector>

namespace services {
class ServicesServer;
}

namespace app {

// "remote-settings": two launches against the reference services, whose country lookup says
// "US". The first downloads the settings document, applies the USA region and, 3 s later,
// stores every settings key in order with "SavedGameRemote" 1 last. The second launch finds
// the server down: it loads the stored values and runs the promo chain (the USA document
// switches the global promo address on, so the local promo address becomes it). Needs a
// fresh data folder.
class RemoteSettingsRun : public Scenario {
  public:
    RemoteSettingsRun();
    ~RemoteSettingsRun() override;

    std::string_view name() const override { return "remote-settings"; }
    std::string_view scene() const override { return "Giris"; }
    void prepare(eng::Engine& engine) override;
    ScenarioStatus update(eng::Engine& engine, eng::ScriptedInputSource& input) override;
    std::string summary(const eng::Engine& engine) const override;

  private:
    std::string checkFirstLaunch(eng::Engine& engine) const;
    std::string checkSecondLaunch(eng::Engine& engine);
    ScenarioStatus finish(std::string failure);

    std::unique_ptr<services::ServicesServer> server_;
    std::vector<std::string> writes_; // stored keys in the order they were written
    std::string failure_;
    bool done_ = false;
};

} // namespace app
