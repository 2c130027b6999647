#include "scenes/SceneList.h"

#include "platform/core/SceneManager.h"
#include "scenes/forklift/ForkliftScene.h"
#include "scenes/levelselect/LevelSelectScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/truckcrane/TruckCraneLevel.h"

namespace scenes {

void registerScenes(eng::SceneManager& scenes) {
    scenes.add("Giris", buildMenuScene);
    scenes.add("Forklift", buildForkliftScene);
    scenes.add("Level Selects", buildLevelSelectScene);
    scenes.add(kTruckCraneScene,
               [](eng::Engine& engine) { buildTruckCraneLevel(engine, defaultTruckCraneLayout()); });
}

} // namespace scenes
