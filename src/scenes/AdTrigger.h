#pragma once

#include "platform/core/SceneManager.h"

#include <string>

namespace scenes {

// The scene built by `build` with the ad trigger and the ad-break clock added; `sceneName` is
// the trigger's start-of-game scene name when the scene is the menu, empty otherwise.
eng::SceneBuilder withAdTrigger(eng::SceneBuilder build, std::string menuSceneName = {});

} // namespace scenes
