/*
 * Lays out the hold buttons of a finished wheel loader, the loader's motions in a front group and
 * the counterweight in a rear one, both hung under the HUD. Each button is given a component from
 * the rig and a pair of its methods, the first for the hold and the second for its end. The rig's
 * loader, clamp, telescope and counterweight pointers are followed without a check, so the machine
 * must be built first.
 */
#include "machines/MovePos.h"
#include "machines/RotatePosA.h"
#include "machines/RotatePosB.h"
#include "machines/moveposyeni.h"
#include "scenes/machineyard/MachineYard.h"
#include "scenes/wheelloader/WheelLoaderParts.h"

namespace scenes::wheelloader {

namespace {

constexpr float kRowHeight = 42.f;
constexpr float kFirstRow = 560.f;
constexpr float kColumnGap = 100.f;
constexpr float kFrontLeft = 70.f;
constexpr float kRearLeft = 1110.f;

// Turns a grid cell into a screen position; higher rows get a smaller y, away from the title at
// 600. Column 1, row 2 of the front group gives x 70 + 100 = 170 and y 560 - 84 = 476.
eng::Vec2 at(float left, int column, int row) {
    return {left + kColumnGap * static_cast<float>(column),
            kFirstRow - kRowHeight * static_cast<float>(row)};
}

} // namespace

void buildWheelLoaderControls(eng::Engine& engine, eng::GameObject& hud,
                              const WheelLoaderRig& rig) {
    using game::MovePos;
    using game::moveposyeni;
    using game::RotatePosA;
    using game::RotatePosB;
    eng::GameObject& front = widgets::group(engine, "FrontControls");
    front.node().setParent(&hud.node());
    // Half a column gap puts the title midway between the two button columns, at x 120.
    widgets::text(engine, "FrontControlsTitle", front, {kFrontLeft + kColumnGap / 2.f, 600.f},
                  {200.f, 24.f}, "LOADER ARM", 15);
    RotatePosB& loader = *rig.loader;
    holdButton(engine, front, "ArmButtonA", at(kFrontLeft, 0, 0), "Arm up", loader,
               &RotatePosB::anakolkaldirbuton, &RotatePosB::anakolkaldirdur);
    holdButton(engine, front, "ArmButtonB", at(kFrontLeft, 1, 0), "Arm down", loader,
               &RotatePosB::anakolindirbuton, &RotatePosB::anakolindirbutondur);
    holdButton(engine, front, "BucketButtonA", at(kFrontLeft, 0, 1), "Bucket curl", loader,
               &RotatePosB::onkovakaldirbuton, &RotatePosB::onkovakaldirbutondur);
    holdButton(engine, front, "BucketButtonB", at(kFrontLeft, 1, 1), "Bucket dump", loader,
               &RotatePosB::onkovaindirbuton, &RotatePosB::onkovaindirbutondur);
    RotatePosA& clamp = *rig.clamp;
    holdButton(engine, front, "ClampButtonA", at(kFrontLeft, 0, 2), "Clamp open", clamp,
               &RotatePosA::ucacbuton, &RotatePosA::ucacbutondur);
    holdButton(engine, front, "ClampButtonB", at(kFrontLeft, 1, 2), "Clamp close", clamp,
               &RotatePosA::uckapatbuton, &RotatePosA::uckapatbutondur);
    MovePos& telescope = *rig.telescope;
    holdButton(engine, front, "TelescopeButtonA", at(kFrontLeft, 0, 3), "Reach out", telescope,
               &MovePos::birincikoluzaltbuton, &MovePos::birincikoluzaltbutondur);
    holdButton(engine, front, "TelescopeButtonB", at(kFrontLeft, 1, 3), "Reach in", telescope,
               &MovePos::birincikolkisaltbuton, &MovePos::birincikolkisaltbutondur);

    eng::GameObject& back = widgets::group(engine, "RearControls");
    back.node().setParent(&hud.node());
    widgets::text(engine, "RearControlsTitle", back, {kRearLeft + kColumnGap / 2.f, 600.f},
                  {200.f, 24.f}, "REAR", 15);
    // The method names match the telescope's, but they belong to another class, so the two sets of
    // pointers cannot be swapped.
    moveposyeni& weight = *rig.counterweight;
    holdButton(engine, back, "CounterweightButtonA", at(kRearLeft, 0, 0), "Weight out", weight,
               &moveposyeni::birincikoluzaltbuton, &moveposyeni::birincikoluzaltbutondur);
    holdButton(engine, back, "CounterweightButtonB", at(kRearLeft, 1, 0), "Weight in", weight,
               &moveposyeni::birincikolkisaltbuton, &moveposyeni::birincikolkisaltbutondur);
    // The hint takes the place of buttons for these motions. Row 2 of the grid, at y 476, would
    // land on it, so a longer button list means moving this text.
    widgets::text(engine, "RearKeysHint", back, {kRearLeft + kColumnGap / 2.f, 470.f},
                  {220.f, 60.f}, "Keys only: 6 outriggers\n7 ripper, 8 tine (with = / -)", 13);
}

} // namespace scenes::wheelloader
