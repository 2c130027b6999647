/*
 * Derives the crane levels from one default layout by editing a copy, then hands it to the shared
 * level builder. Levels 1 and 2 also get a result screen; the free mode does not.
 */
#include "scenes/cranelevels/CraneLevelScenes.h"

#include "platform/core/Engine.h"
#include "scenes/cranelevels/ResultScreen.h"
#include "scenes/menu/GameLevels.h"
#include "scenes/truckcrane/TruckCraneLevel.h"

namespace scenes {

namespace {

// Reflects across the crane's X only: with the crane at x = 2, a point at x = 5 lands at x = -1.
eng::Vec3 mirrored(eng::Vec3 point, eng::Vec3 craneAt) {
    return eng::Vec3(2.f * craneAt.x - point.x, point.y, point.z);
}

// The level comes first, because the result screen looks up its zones by name.
void buildWithResultScreen(eng::Engine& engine, const TruckCraneLayout& layout) {
    ensureLevelManager(engine);
    buildTruckCraneLevel(engine, layout);
    addResultScreen(engine, layout);
}

} // namespace

TruckCraneLayout craneLevel2Layout() {
    TruckCraneLayout layout = defaultTruckCraneLayout();
    const eng::Vec3 crane = layout.crane.position;
    for (auto& zone : layout.zones) {
        zone.center = mirrored(zone.center, crane);
    }
    for (auto& crate : layout.cargo) {
        crate.position = mirrored(crate.position, crane);
        // A mirror image turns the other way, so 30 degrees becomes -30.
        crate.headingDegrees = -crate.headingDegrees;
    }
    // The crates now lie on the truck's side: a view more from the front keeps them clear of
    // the crane and the truck in the frame.
    layout.startView = {185.f, 30.f, 22.f};
    return layout;
}

TruckCraneLayout freeModeLayout() {
    TruckCraneLayout layout = defaultTruckCraneLayout();
    // Each zone has its own target, so all of them need raising.
    for (auto& zone : layout.zones) {
        zone.target = kFreeModeTarget;
    }
    return layout;
}

void buildCraneLevel1(eng::Engine& engine) {
    buildWithResultScreen(engine, defaultTruckCraneLayout());
}

void buildCraneLevel2(eng::Engine& engine) {
    buildWithResultScreen(engine, craneLevel2Layout());
}

void buildFreeCraneMode(eng::Engine& engine) {
    ensureLevelManager(engine);
    buildTruckCraneLevel(engine, freeModeLayout());
}

} // namespace scenes
