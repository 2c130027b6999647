#include "cameras/CameraOrbitCar.h"
#include "crane/CraneController.h"
#include "crane/InfoPanelCrane.h"
#include "crane/ONOFFTruckCrane.h"
#include "keys/KeyController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Light.h"
#include "scenes/truckcrane/LevelParts.h"
#include "scenes/truckcrane/TruckCraneBuilders.h"
#include "vehicles/CarControllerCrane.h"
#include "vehicles/CarControllerTruck.h"
#include "vehicles/Trailer.h"

namespace scenes {

namespace {

std::vector<eng::Ref<eng::Light>> refs(const std::vector<eng::Light*>& lights) {
    return {lights.begin(), lights.end()};
}

} // namespace

// The engine switch owns both engines and everything that depends on a running one. Its
// start state is the scene's: both wheeled controllers disabled, the bumper collider off,
// trailer 2 hidden with the rear guards shown, its picture and frame hidden, the cabin camera
// off and the orbit camera on.
void wireEngineSwitch(LevelParts& parts) {
    game::ONOFFTruckCrane& onoff = *parts.engineSwitch;
    onoff.keyControllerScript = parts.keys;
    onoff.startEngine = parts.sounds.start;
    onoff.stopEngine = parts.sounds.stop;
    onoff.cameraCranTruck = parts.orbitCamera;
    onoff.camCabine = parts.cabinCamera;
    onoff.cameraOrbitCarScript = parts.orbit;

    onoff.materialTruck = parts.looks.truckHeadlight;
    onoff.headlights_Truck = refs(parts.truckHeadlights);
    onoff.turnIndicatorTruck = refs(parts.truckIndicators);
    onoff.carControllerTruck = parts.truckController;
    onoff.sound_Truck = parts.truckEngine;
    onoff.com1 = parts.frontBumper;
    onoff.dop1 = parts.rearGuardLeft;
    onoff.dop2 = parts.rearGuardRight;
    onoff.trailer2 = parts.trailer2;
    onoff.trailerTruck = parts.trailer;
    onoff.trailer2Image = parts.trailer2Picture;
    onoff.iconFrame = parts.iconFrame;

    onoff.materialCrane = parts.looks.craneHeadlight;
    onoff.headlights_Crane = refs(parts.craneHeadlights);
    onoff.turnIndicatorCrane = refs(parts.craneIndicators);
    onoff.carControllerCrane = parts.craneDrive;
    onoff.sound_Crane = parts.craneEngine;
    onoff.craneControllerScript = parts.crane;

    onoff.headlightsImage = parts.headlightsIcon;
    onoff.turnIndicatorImage = parts.indicatorIcon;
    onoff.turnIndicatorSound = parts.sounds.indicator;
    onoff.craneController = parts.crane;
    onoff.InfoPanelCraneScript = parts.panel;
}

} // namespace scenes
