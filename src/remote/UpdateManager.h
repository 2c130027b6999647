#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>
#include <string_view>

namespace eng {
class GameObject;
}

namespace game {

// The update popup of a menu: when it first runs it compares the game's version with the
// newest one the remote settings name, and if an update is offered for a higher version shows
// the popup for the screen's orientation. A forced update hides the popup's force and close
// controls, an optional one shows them. Decided once: later downloads change nothing.
class UpdateManager : public eng::Component {
  public:
    bool UpdateActive = false; // the remote settings offered an update when this ran
    bool ForceUpdateActive = false; // the popup was shown as a forced update
    float CurrentVersion = 0.f; // the game's own version
    float RemoteVersion = 0.f; // the remote settings' version
    eng::Ref<eng::GameObject> PortraitShowPopupUpdate;
    eng::Ref<eng::GameObject> PortraitForceUpdateButton;
    eng::Ref<eng::GameObject> PortraitCloseButton;
    eng::Ref<eng::GameObject> LandscapeShowPopupUpdate;
    eng::Ref<eng::GameObject> LandscapeForceUpdateButton;
    eng::Ref<eng::GameObject> LandscapeCloseButton;
    std::string UpdateStorelink; // the store address OpenLink opens

    void onFirstRun() override;
    // Opens the store address in the browser (http and https only).
    void OpenLink();

    // A version text as a decimal number with a point ("1.10" is 1.1); a text that is not
    // wholly one number (empty, "abc", "1.2.3") is 0.
    static float ParseVersion(std::string_view text);

  private:
    void decide(bool update, bool force, eng::GameObject* popup, eng::GameObject* forceButton,
                eng::GameObject* closeButton);
};

} // namespace game
