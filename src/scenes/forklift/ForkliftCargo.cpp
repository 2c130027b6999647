/*
 * Builds the two halves of a delivery: the cargo crate, as a prefab made by a build function, and
 * the finish marker it is taken to. The crate stands on two runners that leave a gap with a
 * pick-up trigger inside. The marker hands its renderers to the colour component and carries the
 * finish check on a child object.
 */
#include "scenes/forklift/ForkliftParts.h"

#include "game/StartTimerDown.h"
#include "game/cargoFinish.h"
#include "game/targetChangeColor.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "scenes/SceneKit.h"

namespace scenes::forklift {

namespace {

using eng::Vec3;

const Vec3 kCrateSize(1.5f, 0.8f, 1.2f);
constexpr float kRunnerWidth = 0.18f;
const Vec3 kMarkerSize(3.4f, 2.2f, 3.4f); // the finish marker's trigger volume

void buildCargo(eng::GameObject& root) {
    eng::Engine& engine = root.engine();
    root.setTag("Cargo");
    // The root's origin is at ground level, so the crate's centre is half its height, 0.4, above
    // its underside.
    const float crateCentre = kCrateBottom + 0.5f * kCrateSize.y;
    boxCollider(root, kCrateSize, Vec3(0.f, crateCentre, 0.f));
    body(root, 80.f);
    auto wood = material(0.66f, 0.48f, 0.28f);
    wood->surface = eng::Material::Surface::WoodPlanks;
    part(engine, "Crate", &root.node(), Vec3(0.f, crateCentre, 0.f), eng::Renderer::Shape::Crate,
         kCrateSize, wood);
    // The band is 0.02 larger in X and Z, standing 0.01 proud of each side so the faces do not
    // coincide, and 0.5 lower, leaving a strip 0.3 high.
    box(engine, "CrateBand", &root.node(), Vec3(0.f, crateCentre, 0.f),
        kCrateSize + Vec3(0.02f, -0.5f, 0.02f), material(0.35f, 0.2f, 0.1f));

    const Vec3 runnerSize(kRunnerWidth, kCrateBottom, kCrateSize.z);
    // Places the runner's inner face exactly at kRunnerInnerEdge, its centre 0.09 further out.
    const float runnerX = kRunnerInnerEdge + 0.5f * kRunnerWidth;
    for (float side : {-1.f, 1.f}) {
        eng::GameObject& runner =
            box(engine, "Runner", &root.node(), Vec3(side * runnerX, 0.5f * kCrateBottom, 0.f),
                runnerSize, material(0.45f, 0.3f, 0.15f));
        // The runners have their own colliders because the root's box covers only the crate,
        // leaving the space between them open.
        boxCollider(runner, runnerSize);
    }

    eng::GameObject& pickUp =
        node(engine, "PickUpZone", &root.node(), Vec3(0.f, 0.5f * kCrateBottom, 0.f));
    // Fills the gap with a margin of 0.05 to each runner and 0.03 above and below, so the trigger
    // stays off the surrounding surfaces.
    boxCollider(pickUp, Vec3(2.f * kRunnerInnerEdge - 0.1f, kCrateBottom - 0.06f, kCrateSize.z),
                Vec3(0.f), true);
    pickUp.addComponent<game::StartTimerDown>();
}

} // namespace

eng::Prefab cargoPrefab() {
    return eng::Prefab{"Cargo", buildCargo};
}

eng::GameObject& buildFinishMarker(eng::Engine& engine) {
    eng::GameObject& marker = engine.createObject(kMarker);
    marker.setTag("Finish");
    boxCollider(marker, kMarkerSize, Vec3(0.f, 0.5f * kMarkerSize.y, 0.f), true);
    auto& colour = marker.addComponent<game::targetChangeColor>();

    // One material shared by strips and posts, starting in the colour component's base colour.
    const auto look = material(colour.baseColor);
    look->selfGlow = 0.5f; // the marker reads at a glance, in its changing colour
    const float half = 0.5f * kMarkerSize.x;
    const float width = 0.15f;
    const Vec3 alongX(kMarkerSize.x, 0.03f, width);
    const Vec3 alongZ(width, 0.03f, kMarkerSize.z);
    const Vec3 places[] = {Vec3(0.f, 0.015f, half), Vec3(0.f, 0.015f, -half),
                           Vec3(half, 0.015f, 0.f), Vec3(-half, 0.015f, 0.f)};
    // The first two places are the edges along X, the last two those along Z.
    for (int i = 0; i < 4; ++i) {
        eng::GameObject& strip =
            box(engine, "MarkerStrip", &marker.node(), places[i], i < 2 ? alongX : alongZ, look);
        // Each strip and post is registered here, so a new marker part must be added to the list
        // as well to belong to the colour change.
        colour._rend.push_back(strip.getComponent<eng::Renderer>());
    }
    for (float x : {-half, half}) { // posts at the corners, in the marker's colour
        for (float z : {-half, half}) {
            eng::GameObject& post =
                part(engine, "MarkerPost", &marker.node(), Vec3(x, 0.5f, z),
                     eng::Renderer::Shape::Cylinder, Vec3(0.12f, 1.f, 0.12f), look);
            colour._rend.push_back(post.getComponent<eng::Renderer>());
        }
    }

    // Same volume as the marker's own trigger, but on a separate object, which keeps the finish
    // component apart from the colour component.
    eng::GameObject& trigger = node(engine, "FinishTrigger", &marker.node());
    boxCollider(trigger, kMarkerSize, Vec3(0.f, 0.5f * kMarkerSize.y, 0.f), true);
    trigger.addComponent<game::cargoFinish>();
    return marker;
}

} // namespace scenes::forklift
