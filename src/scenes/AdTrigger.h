#pragma once

#include "platform/core/SceneManager.h"

#include <string>

namespace eng {
class Button;
}

namespace game {
class AdsManager;
}

namespace scenes {

// The object that carries a scene's ad trigger.
inline constexpr const char* kAdTriggerName = "AdsManager";

// The scene built by `build` with the ad trigger and the ad-break clock added; `sceneName` is
// the trigger's start-of-game scene name when the scene is the menu, empty otherwise.
eng::SceneBuilder withAdTrigger(eng::SceneBuilder build, std::string menuSceneName = {});

// The active scene's ad trigger, or null.
game::AdsManager* adTrigger(const eng::Engine& engine);

// A click on `button` also asks the scene's ad trigger for an interstitial (ShowGecis): bound
// to the buttons that leave a level's result panel, so the ad comes between levels.
void showInterstitialOnClick(eng::Engine& engine, eng::Button& button);

} // namespace scenes
