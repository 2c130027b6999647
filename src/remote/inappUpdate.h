#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace eng {
class Text;
class UpdateService;
} // namespace eng

namespace game {

// Asks the app store whether a newer version of the game exists, shows the answer in a label
// and starts the store's update flow: immediate when the remote settings force the update,
// flexible otherwise, whatever the answer was (the store decides what the player sees). Runs
// once, when it first runs, and only when the remote settings offer an update. A failing
// store (the desktop has none) ends the check silently and leaves the label as it was.
class inappUpdate : public eng::Component {
  public:
    static constexpr const char* kUpdateAvailable = "UpdateAvailable";
    static constexpr const char* kNoUpdate = "No Update Avaible";

    eng::Ref<eng::Text> inAppStatus; // shows the outcome of the update check

    void onFirstRun() override;

  private:
    eng::Routine CheckForUpdate();

    eng::UpdateService* appUpdateManager = nullptr; // the engine's update service
};

} // namespace game
