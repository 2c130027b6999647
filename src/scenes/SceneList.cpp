#include "scenes/SceneList.h"

#include "platform/core/SceneManager.h"
#include "scenes/backhoe/BackhoeScene.h"
#include "scenes/cranelevels/CraneLevelScenes.h"
#include "scenes/forklift/ForkliftScene.h"
#include "scenes/levelselect/LevelSelectScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/truckcrane/TruckCraneLevel.h"
#include "scenes/wheelloader/WheelLoaderScene.h"

namespace scenes {

void registerScenes(eng::SceneManager& scenes) {
    scenes.add("Giris", buildMenuScene);
    scenes.add("Forklift", buildForkliftScene);
    scenes.add("Level Selects", buildLevelSelectScene);
    // The truck-crane level (buildTruckCraneLevel with its own layout) with its result screen.
    scenes.add(kTruckCraneScene, buildCraneLevel1);
    scenes.add("TruckCrane2", buildCraneLevel2);
    scenes.add("serbest", buildFreeCraneMode);
    scenes.add(backhoe::kSceneName, buildBackhoeScene);
    scenes.add(wheelloader::kSceneName, buildWheelLoaderScene);
}

} // namespace scenes
