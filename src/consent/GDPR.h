#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <string>
#include <string_view>

namespace eng {
class GameObject;
}

namespace game {

// Country detection and the consent prompt, once per start in the first scene. It asks the
// country lookup service where the device is, stores the answer and the promo region
// ("CountryPromo"), and for a player in the European consent region who has not answered yet
// shows the consent prompt with the game's time scale at 0 until the player accepts ("npa" 0)
// or declines ("npa" 1). Outside the prompt it keeps the remote settings manager's splash for
// the screen's orientation visible. Needs MainRemoteManager::MRM when it first runs.
class GDPR : public eng::Component {
  public:
    bool EAConnected = false; // the country is in the region and the prompt is owed or up
    std::string local; // the detected country code; empty until a lookup succeeds
    std::string privacyPolicy; // the address the privacy-policy button opens
    std::string countryLookupUrl; // the country lookup service: a GET answered with a Country
    eng::Ref<eng::GameObject> GDPR_Popup_Portatit;
    eng::Ref<eng::GameObject> GDPR_Popup_Landscape;

    void onFirstRun() override;

    void OnUserClickAccept();
    void OnUserClickCancel();
    void OnUserClickPrivacyPolicy();
    // Shows the splash that matches the screen's orientation and hides the other.
    void ShowSplashScree();

    // Whether the prompt applies to a country code (upper case, compared exactly).
    static bool InConsentRegion(std::string_view countryCode);

  private:
    eng::Routine DetectCountry();
    void CheckCountry();
    void EEAConnected();
    void Answer(int npa);
    bool portrait() const;
};

} // namespace game
