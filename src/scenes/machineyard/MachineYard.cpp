/*
 * Assembles a work yard from a YardSettings: ground, scenery, loose blocks and beams, the counting
 * bay and the display. buildMachineYard() runs the steps in order and collects in YardParts the
 * objects that later steps need: buildHud() hands its count text and finish panel to the bay, and
 * addFollowCamera() hangs its control on the swipe panel. The yard therefore has to be built
 * before the camera is added. Blocks and beams carry the tag that GoalBay looks for, which is what
 * makes them count.
 */
#include "scenes/machineyard/MachineYard.h"

#include "cameras/Rotate90Degrees.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Light.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"
#include "scenes/YardDressing.h"
#include "scenes/machineyard/GoalBay.h"
#include "scenes/menu/GameLevels.h"

namespace scenes {

namespace {

using eng::Vec2;
using eng::Vec3;

constexpr float kGroundSize = 200.f;
constexpr float kBlockMass = 250.f; // kg: light enough for the loader to push
constexpr float kTriggerLift = 0.05f; // the ground never touches the bay's trigger

void buildGroundAndSun(eng::Engine& engine) {
    const Vec3 size(kGroundSize, 1.f, kGroundSize);
    auto dirt = material(0.46f, 0.4f, 0.3f);
    dirt->surface = eng::Material::Surface::Dirt;
    dirt->shininess = 0.05f;
    // The slab is 1 m thick and centred at -0.5, so its top lies at y 0, the level that the ground
    // positions in the settings are measured from.
    eng::GameObject& ground = box(engine, "Ground", nullptr, Vec3(0.f, -0.5f, 0.f), size, dirt);
    boxCollider(ground, size);

    eng::GameObject& sun = node(engine, "Sun", nullptr, Vec3(0.f, 50.f, 0.f));
    sun.node().setEulerAngles(Vec3(50.f, 30.f, 0.f));
    auto& light = sun.addComponent<eng::Light>();
    light.type = eng::LightType::Directional;
    light.color = eng::Vec4(1.f, 0.97f, 0.9f, 1.f);
    light.castShadows = true;
}

void buildBlocks(eng::Engine& engine, const YardSettings& settings) {
    auto concrete = material(0.7f, 0.68f, 0.62f);
    concrete->surface = eng::Material::Surface::Concrete;
    int index = 0;
    for (const Vec3& at : settings.blocks) {
        // Positions are given on the ground, so the centre is raised by half the height: a 0.6 m
        // block at y 0 is centred at 0.3. The names count up from Block0 in list order.
        eng::GameObject& block =
            box(engine, yard_names::kBlockPrefix + std::to_string(index++), nullptr,
                at + Vec3(0.f, kBlockSize.y / 2.f, 0.f), kBlockSize, concrete);
        // Without this tag GoalBay::blockOf() finds nothing, and the block would not count in the
        // bay.
        block.setTag(GoalBay::kBlockTag);
        boxCollider(block, kBlockSize);
        body(block, kBlockMass).angularDrag = 0.5f;
    }
}

void buildBeams(eng::Engine& engine, const YardSettings& settings) {
    auto timber = material(0.55f, 0.38f, 0.2f);
    timber->surface = eng::Material::Surface::WoodPlanks;
    auto steel = material(0.35f, 0.35f, 0.38f);
    steel->surface = eng::Material::Surface::PaintedMetal;
    const Vec3 trestle(0.2f, kTrestleHeight, 0.6f);
    int index = 0;
    for (const Vec3& at : settings.beams) {
        // The trestles stand at x -1.75 and 1.75 from the beam's middle. Each is 0.2 m wide, which
        // leaves 3.3 m clear between them, and the 3.8 m beam reaches 0.05 m past their outer
        // faces. They get a collider but no body, so they stay put when the beam is lifted.
        for (float side : {-0.5f, 0.5f}) {
            boxCollider(box(engine, "Trestle", nullptr,
                            at + Vec3(side * kTrestleSpacing, kTrestleHeight / 2.f, 0.f), trestle,
                            steel),
                        trestle);
        }
        // The beam rests on the trestles: its underside is at 0.35 and its centre at 0.35 + 0.15 =
        // 0.5. A larger `kTrestleHeight` raises the trestles and the beam together.
        eng::GameObject& beam =
            box(engine, yard_names::kBeamPrefix + std::to_string(index++), nullptr,
                at + Vec3(0.f, kTrestleHeight + kBeamSize.y / 2.f, 0.f), kBeamSize, timber);
        beam.setTag(GoalBay::kBlockTag);
        boxCollider(beam, kBeamSize);
        body(beam, kBlockMass).angularDrag = 0.5f;
    }
}

// The site round the work area (visual only): a fence with its gate behind the machine, worked
// dirt, a container row, the site cabin, hills and a town beyond the ground's edge.
void dressYard(eng::Engine& engine, const YardSettings& settings) {
    // The middle of the site lies halfway from the origin to the bay along z; the bay's x is not
    // used. With the bay at z 20, the centre is at z 10 and `fence.y` is 26. The sums take the bay
    // to lie at positive z, as a negative one would make `fence.y` smaller.
    const Vec3 centre(0.f, 0.f, 0.5f * settings.bayCenter.z);
    const eng::Vec2 fence(24.f, 0.5f * settings.bayCenter.z + 16.f);
    yard::fenceRing(engine, centre, fence, 10.f);
    yard::dirtPatch(engine, centre + Vec3(-9.f, 0.f, 2.f), {9.f, 16.f}, 8.f);
    yard::dirtPatch(engine, settings.bayCenter + Vec3(10.f, 0.f, 4.f), {10.f, 8.f}, -15.f);
    // The containers and cabins are placed from the fence's measures, so they move along when the
    // bay is set farther away.
    yard::containerRow(engine, centre + Vec3(fence.x + 5.f, 0.f, -fence.y + 4.f), 6, 90.f, true);
    yard::siteCabin(engine, centre + Vec3(-fence.x - 6.f, 0.f, -6.f), 90.f);
    yard::siteCabin(engine, centre + Vec3(-fence.x - 6.f, 0.f, 2.f), 90.f);
    yard::surroundings(engine, centre, 0.6f * kGroundSize, true);
}

GoalBay& buildBay(eng::Engine& engine, const YardSettings& settings) {
    eng::GameObject& bay = node(engine, yard_names::kBay, nullptr, settings.bayCenter);
    // The trigger's bottom face is at kTriggerLift and not at the ground: a 2 m high bay is
    // centred at 1.05 and spans 0.05 to 2.05. A lower one would touch the ground's collider.
    boxCollider(bay, settings.baySize, Vec3(0.f, kTriggerLift + settings.baySize.y / 2.f, 0.f),
                true);
    // Only drawn, with no collider, so machines and blocks pass over it. It fills y 0 to 0.04 and
    // so stays below the trigger.
    box(engine, "GoalBayMarking", &bay.node(), Vec3(0.f, 0.02f, 0.f),
        Vec3(settings.baySize.x, 0.04f, settings.baySize.z), material(0.15f, 0.45f, 0.85f));
    auto line = material(0.95f, 0.92f, 0.8f);
    line->selfGlow = 0.4f;
    // Reaches 0.3 m past the marking on each side and spans y 0.04 to 0.06, so it lies on top of
    // the marking instead of in the same plane.
    part(engine, "GoalBayOutline", &bay.node(), Vec3(0.f, 0.05f, 0.f),
         eng::Renderer::Shape::RoadMarking,
         Vec3(settings.baySize.x + 0.6f, 0.02f, settings.baySize.z + 0.6f), line)
        .getComponent<eng::Renderer>()
        ->castShadows = false;
    auto& counter = bay.addComponent<GoalBay>();
    // The bay's first run prints the target into the count text, so it has to be set before then.
    counter.target = settings.target;
    return counter;
}

// Needs `parts.bay` to be set already, since it writes the bay's `countText` and `finishPanel`
// through that pointer.
void buildHud(eng::Engine& engine, const YardSettings& settings, YardParts& parts) {
    eng::GameObject& hud = widgets::group(engine, "YardHud");
    parts.hud = &hud;
    widgets::text(engine, "YardTitle", hud, {640.f, 700.f}, {600.f, 30.f}, settings.title, 22);
    widgets::text(engine, "YardTask", hud, {640.f, 674.f}, {700.f, 24.f}, settings.task, 15);
    widgets::text(engine, "YardKeys", hud, {640.f, 18.f}, {1200.f, 22.f}, settings.keysHint, 14);
    // Starts empty because GoalBay::show() writes the text, first in the bay's first run and then
    // on each change.
    parts.bay->countText =
        &widgets::text(engine, "YardCount", hud, {640.f, 650.f}, {400.f, 24.f}, "", 16);

    eng::Button& menu =
        widgets::button(engine, yard_names::kMenuButton, hud, {60.f, 696.f}, {100.f, 36.f}, "Menu");
    menu.onClick.bind([&engine] { engine.scenes().load(scene_names::kMenu); });
    eng::Button& other = widgets::button(engine, yard_names::kOtherButton, hud, {1190.f, 696.f},
                                         {160.f, 36.f}, settings.otherLabel);
    // The scene name is copied into the callback: `otherScene` is only a view, and its characters
    // may be gone by the time of the click.
    other.onClick.bind(
        [&engine, scene = std::string(settings.otherScene)] { engine.scenes().load(scene); });

    // A group of its own and not a part of `hud`, so the bay can show it by itself. It is hidden
    // once its widgets are in place, until GoalBay activates it.
    eng::GameObject& finish = widgets::group(engine, yard_names::kFinish);
    widgets::image(engine, "YardCompleteBack", finish, {640.f, 400.f}, {520.f, 140.f},
                   {0.05f, 0.25f, 0.1f, 0.85f});
    widgets::text(engine, "YardCompleteText", finish, {640.f, 400.f}, {500.f, 60.f},
                  "Task complete", 36);
    finish.setActive(false);
    parts.bay->finishPanel = &finish;
}

} // namespace

YardParts buildMachineYard(eng::Engine& engine, const YardSettings& settings) {
    YardParts parts;
    // Screen-wide and first, so every widget lies over it; a clear graphic catches the drags.
    eng::GameObject& panel = widgets::group(engine, "SwipeLayer");
    parts.swipePanel = &widgets::image(engine, yard_names::kSwipePanel, panel, {640.f, 360.f},
                                       {1280.f, 720.f}, eng::Vec4(0.f))
                            .object();
    buildGroundAndSun(engine);
    dressYard(engine, settings);
    buildBlocks(engine, settings);
    buildBeams(engine, settings);
    // The bay has to exist before buildHud() runs, which dereferences this pointer.
    parts.bay = &buildBay(engine, settings);
    buildHud(engine, settings, parts);
    return parts;
}

eng::Camera& addFollowCamera(eng::Engine& engine, const YardParts& yard, eng::GameObject& machine,
                             float pivotHeight, float distance, float height) {
    // The pivot is a child of the machine and moves with it, while the camera has no parent and is
    // left to the follow component to move.
    eng::GameObject& pivot =
        node(engine, "CameraPivot", &machine.node(), Vec3(0.f, pivotHeight, 0.f));
    // Starts behind the machine in the machine's own axes: a distance of 10 and a height of 4 give
    // the local point (0, 4, -10), turned with the machine.
    eng::GameObject& eye = node(engine, "FollowCamera", nullptr,
                                machine.node().transformPoint(Vec3(0.f, height, -distance)));
    auto& camera = eye.addComponent<eng::Camera>();
    camera.fieldOfView = 55.f;
    camera.farClip = 600.f;
    camera.backgroundColor = eng::Vec4(0.55f, 0.7f, 0.85f, 1.f);

    // The component sits on the swipe panel, so `yard.swipePanel` must not be null: pass the
    // YardParts that buildMachineYard() returned.
    auto& follow = yard.swipePanel->addComponent<game::Rotate90Degrees>();
    follow.targetObject = &pivot.node();
    follow._camera = &eye;
    follow.distance = distance;
    follow.height = height;
    follow.lookAtHeight = 0.f;
    return camera;
}

} // namespace scenes
