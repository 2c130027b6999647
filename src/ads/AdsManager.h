#pragma once

#include "platform/core/Component.h"

#include <string>

namespace game {

// The per-scene ad trigger: when its scene starts it sets normal game speed, requests the
// banner and, in the menu scene, applies the start-of-game app-open rule; its three show
// operations are for the scene's buttons and events. Does nothing while no ad controller
// exists.
class AdsManager : public eng::Component {
  public:
    std::string AppOpenShowSceneName = "MainMenu"; // exact, case-sensitive

    void onFirstRun() override;

    void ShowGecis(); // interstitial
    void ShowReward(); // rewarded
    void ShowRewardGecis(); // rewarded interstitial
};

} // namespace game
