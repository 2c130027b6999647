/*
 * Sets up the wheel loader's level in one call, with the yard first, then the machine, then what
 * joins the two. The order matters: the buttons need the yard's HUD and a finished rig, the camera
 * needs the yard and the machine, and the spectator view takes the rig's drive.
 */
#include "scenes/wheelloader/WheelLoaderScene.h"

#include "scenes/SpectatorRig.h"
#include "scenes/backhoe/BackhoeScene.h"
#include "scenes/machineyard/MachineYard.h"
#include "scenes/menu/GameLevels.h"
#include "scenes/wheelloader/WheelLoaderParts.h"
#include "vehicles/CarControllerEX.h"

namespace scenes {

void buildWheelLoaderScene(eng::Engine& engine) {
    ensureLevelManager(engine);
    YardSettings settings;
    settings.title = "Wheel loader";
    settings.otherScene = backhoe::kSceneName;
    settings.otherLabel = "< Backhoe loader";
    settings.task = "Task: push two blocks into the blue bay";
    settings.keysHint = "Drive: arrows / WASD, Left Shift brake.  Motions: 1-8 with = / -.  "
                        "View: Q / E or swipe.  Spectator: F8";
    settings.blocks = {{0.5f, 0.f, 10.f}, {-0.6f, 0.f, 15.f}, {-4.f, 0.f, 12.f}};
    settings.bayCenter = eng::Vec3(0.f, 0.f, 24.f);
    settings.baySize = eng::Vec3(7.f, 2.f, 5.f);
    // Three blocks are laid out and two are asked for, so one is spare. The task text names the
    // same number.
    settings.target = 2;
    const YardParts yard = buildMachineYard(engine, settings);

    const wheelloader::WheelLoaderRig rig =
        wheelloader::buildWheelLoader(engine, eng::Vec3(0.f), 0.f);
    wheelloader::buildWheelLoaderControls(engine, *yard.hud, rig);
    addFollowCamera(engine, yard, *rig.machine, 1.5f, 12.f, 5.f);
    addSpectatorView(engine, {rig.drive});
}

} // namespace scenes
