/*
 * Lays out the on-screen hold buttons for the backhoe, with the front loader in one block and the
 * rear digger in another, both under the HUD object. Each row joins two opposite motions, and each
 * button gets a start and a stop method of the machine component it drives. The rig's loader and
 * rear pointers are used unchecked, so both components must exist before this runs. The jaw, side
 * tilt and front jacks have no buttons here.
 */
#include "machines/FrontArrow.h"
#include "machines/RearArron.h"
#include "scenes/backhoe/BackhoeParts.h"
#include "scenes/machineyard/MachineYard.h"

namespace scenes::backhoe {

namespace {

// Layout in HUD units. The button columns are at x = 70 and 170 for the front and 1110 and 1210
// for the rear, which mirror each other about x = 640.
constexpr float kRowHeight = 42.f;
constexpr float kFrontLeft = 70.f;
constexpr float kRearLeft = 1110.f;
constexpr float kColumnGap = 100.f;
constexpr float kFirstRow = 560.f;

// Rows step down in y from the first: row 0 is at 560, row 2 at 476 and row 6 at 308.
float row(int index) {
    return kFirstRow - kRowHeight * static_cast<float>(index);
}

// Two hold buttons side by side on one row: the first motion and its opposite.
template <class T>
void pair(eng::Engine& engine, eng::GameObject& group, float left, int index, const char* name,
          const char* firstLabel, void (T::*firstStart)(), void (T::*firstStop)(),
          const char* secondLabel, void (T::*secondStart)(), void (T::*secondStop)(), T& target) {
    // The A and B suffixes give the two buttons of a row different object names, such as
    // ArmButtonA and ArmButtonB.
    const std::string base(name);
    holdButton(engine, group, base + "A", {left, row(index)}, firstLabel, target, firstStart,
               firstStop);
    holdButton(engine, group, base + "B", {left + kColumnGap, row(index)}, secondLabel, target,
               secondStart, secondStop);
}

} // namespace

void buildBackhoeControls(eng::Engine& engine, eng::GameObject& hud, const BackhoeRig& rig) {
    using game::FrontArrow;
    using game::RearArron;
    // The group is put under the HUD before it gets its contents, so title and buttons belong to
    // the HUD's tree.
    eng::GameObject& front = widgets::group(engine, "FrontControls");
    front.node().setParent(&hud.node());
    // Half a column gap to the right puts the title midway between the two button columns, at x =
    // 120.
    widgets::text(engine, "FrontControlsTitle", front, {kFrontLeft + kColumnGap / 2.f, 600.f},
                  {200.f, 24.f}, "FRONT LOADER", 15);
    FrontArrow& loader = *rig.loader;
    pair(engine, front, kFrontLeft, 0, "ArmButton", "Arm up", &FrontArrow::butononkovakaldir,
         &FrontArrow::butononkovakaldirdur, "Arm down", &FrontArrow::butononkovaindir,
         &FrontArrow::butononkovaindirdur, loader);
    pair(engine, front, kFrontLeft, 1, "BucketButton", "Bucket curl", &FrontArrow::kaldirbuton,
         &FrontArrow::kaldirbutondur, "Bucket dump", &FrontArrow::indirbuton,
         &FrontArrow::indirbutondur, loader);

    eng::GameObject& back = widgets::group(engine, "RearControls");
    back.node().setParent(&hud.node());
    widgets::text(engine, "RearControlsTitle", back, {kRearLeft + kColumnGap / 2.f, 600.f},
                  {200.f, 24.f}, "REAR DIGGER", 15);
    RearArron& rear = *rig.rear;
    // Each start must be passed with the stop of the same motion, or releasing the button would
    // leave that motion running. The method names are no guide to the pairing: arkaindirbuton goes
    // with arkaindirdurbuton here, and bomkokac with bombacdur further down.
    pair(engine, back, kRearLeft, 0, "LegsButton", "Legs up", &RearArron::arkakaldirbuton,
         &RearArron::arkakaldirbutondur, "Legs down", &RearArron::arkaindirbuton,
         &RearArron::arkaindirdurbuton, rear);
    pair(engine, back, kRearLeft, 1, "ShiftButton", "Shift left", &RearArron::arkakepcesabirsol,
         &RearArron::arkakepcesabirsoldur, "Shift right", &RearArron::arkakepcesabitsag,
         &RearArron::arkakepcesabitsagdur, rear);
    pair(engine, back, kRearLeft, 2, "SwingButton", "Swing left", &RearArron::kepcebirac,
         &RearArron::kepcebiracdur, "Swing right", &RearArron::kepcekapats,
         &RearArron::kepcekapatdur, rear);
    pair(engine, back, kRearLeft, 3, "BoomButton", "Boom up", &RearArron::bombirileriac,
         &RearArron::bombirileriacdur, "Boom down", &RearArron::bombirgeriac,
         &RearArron::bombirgeriacdur, rear);
    pair(engine, back, kRearLeft, 4, "BoomRootButton", "Root up", &RearArron::bomkokac,
         &RearArron::bombacdur, "Root down", &RearArron::bomkokkapat, &RearArron::bombkokkapatdur,
         rear);
    pair(engine, back, kRearLeft, 5, "StickButton", "Stick out", &RearArron::bomikiileriac,
         &RearArron::bomikiileriacdur, "Stick in", &RearArron::bomikigeriac,
         &RearArron::bomikigeriacdur, rear);
    // The last of seven rows, at y = 308. A further row would go at 266.
    pair(engine, back, kRearLeft, 6, "DiggerButton", "Bucket open", &RearArron::arkabomacs,
         &RearArron::arkabomacdur, "Bucket close", &RearArron::arkabomkapat,
         &RearArron::arkabomkapatdur, rear);
}

} // namespace scenes::backhoe
