#include "cameras/CamCabine.h"
#include "cameras/CameraOrbitCar.h"
#include "keys/KeyController.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Camera.h"
#include "scenes/SceneKit.h"
#include "scenes/truckcrane/LevelParts.h"
#include "scenes/truckcrane/TruckCraneBuilders.h"

namespace scenes {

namespace {
constexpr float kCabinDistance = 0.02f; // m: at the operator's eyes
// The operator's eyes in the slewing cabin's frame: over the seat, towards the windscreen.
constexpr eng::Vec3 kDriverEyes{1.5f, 1.45f, -0.8f};
} // namespace

// The exterior orbit camera follows the crane vehicle at start from the layout's start view
// (the engine switch turns it to the truck when the truck starts); its audio source plays the
// start, stop and indicator sounds. The cabin camera turns about the crane operator's eyes and is
// off at start.
void buildCameras(LevelParts& parts) {
    eng::Engine& engine = parts.engine;

    eng::GameObject& main = node(engine, "MainCamera", nullptr, eng::Vec3(0.f, 8.f, -20.f));
    auto& camera = main.addComponent<eng::Camera>();
    camera.fieldOfView = 55.f;
    camera.farClip = 800.f;
    auto& orbit = main.addComponent<game::CameraOrbitCar>();
    orbit.keyControllerScript = parts.keys;
    orbit.truckCam = parts.truckCameraTarget;
    orbit.craneCam = parts.craneCameraTarget;
    orbit.distance = parts.layout.startView.distance;
    orbit.startYaw = parts.layout.startView.yawDegrees;
    orbit.startPitch = parts.layout.startView.pitchDegrees;
    orbit.cameraCraneTruck = false;
    main.addComponent<eng::AudioSource>().loop = true;

    eng::GameObject& cabin = node(engine, "CabinCamera", nullptr);
    auto& cabinCamera = cabin.addComponent<eng::Camera>();
    cabinCamera.fieldOfView = 65.f;
    cabinCamera.nearClip = 0.05f;
    cabinCamera.depth = 1;
    cabinCamera.setEnabled(false);
    auto& cabinOrbit = cabin.addComponent<game::CamCabine>();
    cabinOrbit.keyControllerScript = parts.keys;
    cabinOrbit.cabina = &node(engine, "DriverEyes", &parts.cabin->node(), kDriverEyes).node();
    cabinOrbit.distance = kCabinDistance;

    parts.orbitCamera = &camera;
    parts.orbit = &orbit;
    parts.cabinCamera = &cabinCamera;
    parts.cabinOrbit = &cabinOrbit;
}

} // namespace scenes
