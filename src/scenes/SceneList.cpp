#include "scenes/SceneList.h"

#include "platform/core/SceneManager.h"
#include "scenes/AdTrigger.h"
#include "scenes/backhoe/BackhoeScene.h"
#include "scenes/cranelevels/CraneLevelScenes.h"
#include "scenes/forklift/ForkliftScene.h"
#include "scenes/levelselect/LevelSelectScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/truckcrane/TruckCraneLevel.h"
#include "scenes/wheelloader/WheelLoaderScene.h"

namespace scenes {

void registerScenes(eng::SceneManager& scenes) {
    // Every scene carries the ad trigger; the menu names itself so the start-of-game rule runs
    // there.
    scenes.add("Giris", withAdTrigger(buildMenuScene, "Giris"));
    scenes.add("Forklift", withAdTrigger(buildForkliftScene));
    scenes.add("Level Selects", withAdTrigger(buildLevelSelectScene));
    // The truck-crane level (buildTruckCraneLevel with its own layout) with its result screen.
    scenes.add(kTruckCraneScene, withAdTrigger(buildCraneLevel1));
    scenes.add("TruckCrane2", withAdTrigger(buildCraneLevel2));
    scenes.add("serbest", withAdTrigger(buildFreeCraneMode));
    scenes.add(backhoe::kSceneName, withAdTrigger(buildBackhoeScene));
    scenes.add(wheelloader::kSceneName, withAdTrigger(buildWheelLoaderScene));
}

} // namespace scenes
