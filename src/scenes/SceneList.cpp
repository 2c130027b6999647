#include "scenes/SceneList.h"

#include "platform/core/SceneManager.h"

namespace scenes {

void registerScenes(eng::SceneManager& /*scenes*/) {}

} // namespace scenes
