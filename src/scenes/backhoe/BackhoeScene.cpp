/*
 * Assembles the backhoe level in dependency order: the level manager, the yard with its task, the
 * machine's body, its front and rear ends, then controls and cameras. The rig struct carries the
 * pointers from one builder to the next.
 */
#include "scenes/backhoe/BackhoeScene.h"

#include "machines/FrontBucket.h"
#include "machines/FrontLift.h"
#include "machines/RearArron.h"
#include "machines/Ticks.h"
#include "scenes/SpectatorRig.h"
#include "scenes/backhoe/BackhoeParts.h"
#include "scenes/machineyard/MachineYard.h"
#include "scenes/menu/GameLevels.h"
#include "scenes/wheelloader/WheelLoaderScene.h"
#include "vehicles/CarControllerEX.h"

namespace scenes {

void buildBackhoeScene(eng::Engine& engine) {
    ensureLevelManager(engine);
    YardSettings settings;
    settings.title = "Backhoe loader";
    settings.otherScene = wheelloader::kSceneName;
    settings.otherLabel = "Wheel loader >";
    settings.task = "Task: lift the beam off its trestles and push a block: two loads into the "
                    "blue bay";
    settings.keysHint = "Drive: arrows / WASD, Left Shift brake.  Front: 1-6 with = / -.  "
                        "Rear: 1-8 with ] / [.  View: Q / E or swipe.  Spectator: F8";
    // The body starts at the origin and its digging end lies towards -Z, so beam, blocks and bay
    // stand ahead of the loader at increasing Z.
    settings.beams = {{0.f, 0.f, 6.5f}};
    settings.blocks = {{0.3f, 0.f, 13.f}, {4.f, 0.f, 13.f}};
    settings.bayCenter = eng::Vec3(0.f, 0.f, 24.f);
    settings.baySize = eng::Vec3(7.f, 2.f, 5.f);
    // Matches the two blocks above and the "two loads" in the task text.
    settings.target = 2;
    const YardParts yard = buildMachineYard(engine, settings);

    const backhoe::BackhoeLooks looks = backhoe::makeBackhoeLooks();
    backhoe::BackhoeRig rig = backhoe::buildBackhoeBody(engine, looks, eng::Vec3(0.f), 0.f);
    backhoe::buildBackhoeFront(engine, looks, rig);
    backhoe::buildBackhoeRear(engine, looks, rig);
    // Must follow both end builders, since the rear one sets rig.rear.
    rig.jaw->soundT = rig.rear;
    rig.tilt->soundR = rig.rear;
    rig.jacks->soundG = rig.rear;
    backhoe::buildBackhoeControls(engine, *yard.hud, rig);

    addFollowCamera(engine, yard, *rig.machine, 1.5f, 12.f, 5.f);
    addSpectatorView(engine, {rig.drive});
}

} // namespace scenes
