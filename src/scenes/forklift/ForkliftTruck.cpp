/*
 * Builds the drivable truck from one rigid body with wheels, mast, fork, guide arrow and camera as
 * child nodes, so all of them travel with it. buildForklift creates the body and the car
 * controller first, because buildWheels fills the controller's wheel arrays and buildFork and
 * buildArrow attach their components to the truck. Heights are measured from the truck's origin,
 * not from the ground, so ground clearances are converted with kRideHeight. The returned rig lets
 * the caller connect the screen controls and the arrow's target.
 */
#include "scenes/forklift/ForkliftParts.h"

#include "game/arrowDirection.h"
#include "machines/ForkController.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/Camera.h"
#include "scenes/SceneKit.h"
#include "scenes/forklift/TouchDriveAssist.h"
#include "vehicles/NewCarController.h"
#include "vehicles/SteeringWheel.h"

#include <array>

namespace scenes::forklift {

namespace {

using eng::Vec3;

// The truck body's origin rests this high above the ground on its suspension.
constexpr float kRideHeight = 0.65f;
constexpr float kWheelRadius = 0.3f;
// Fork platform: its bottom this far above the ground at the lowest fork position.
constexpr float kPlatformClearance = 0.05f;
// At its lowest the platform's top is 0.05 + 0.06 = 0.11 above the ground, half of kCrateBottom
// (0.22), so it can slide under a crate. A thicker platform or more clearance eats into that gap.
constexpr float kPlatformThickness = 0.06f;

// The index i means the same wheel in both of the car's arrays: front left, front right, rear
// left, rear right. Keep mounts and names in that order.
void buildWheels(eng::Engine& engine, eng::GameObject& truck, game::NewCarController& car) {
    const auto tyre = material(0.1f, 0.1f, 0.1f);
    tyre->shininess = 0.15f;
    // At ride height a mount is 0.65 - 0.25 = 0.40 above the ground. Less the 0.3 radius, that
    // leaves 0.1 of suspension travel, half of the 0.2 distance and in line with the spring's last
    // value, 0.5. Change these numbers together.
    const std::array<Vec3, 4> mounts = {Vec3(-0.58f, -0.25f, 0.55f), Vec3(0.58f, -0.25f, 0.55f),
                                        Vec3(-0.58f, -0.25f, -0.8f), Vec3(0.58f, -0.25f, -0.8f)};
    const std::array<const char*, 4> names = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    for (std::size_t i = 0; i < mounts.size(); ++i) {
        eng::GameObject& mount = node(engine, names[i], &truck.node(), mounts[i]);
        auto& wheel = mount.addComponent<eng::WheelCollider>();
        wheel.radius = kWheelRadius;
        wheel.mass = 30.f;
        wheel.suspensionDistance = 0.2f;
        wheel.suspensionSpring = {60000.f, 6000.f, 0.5f};
        car.m_WheelColliders[i] = &wheel;

        eng::GameObject& mesh = node(engine, std::string(names[i]) + "Mesh", &truck.node());
        eng::GameObject& disc = part(engine, std::string(names[i]) + "Tyre", &mesh.node(),
                                     Vec3(0.f), eng::Renderer::Shape::Tyre,
                                     Vec3(2.f * kWheelRadius, 0.25f, 2.f * kWheelRadius), tyre);
        // The tyre's 0.25 width lies along its local Y, and this turn lays it along the axle. The
        // turn is on the child disc, so the car can set the parent mesh node's rotation without
        // losing it.
        disc.node().setLocalRotation(eng::fromEuler(Vec3(0.f, 0.f, 90.f)));
        car.m_WheelMeshes[i] = &mesh;
    }
    car.colWheels = 4;
}

// The mast frame at the front, with the fork and the inner mast that ForkController moves.
game::ForkController& buildFork(eng::Engine& engine, eng::GameObject& truck) {
    const auto steel = material(0.25f, 0.25f, 0.28f);
    const auto carriage = material(0.9f, 0.6f, 0.1f);
    // 0.05 - 0.65 = -0.60. The frame sits at this height, so a fork at the frame's origin is at
    // its lowest position.
    const float lowest = kPlatformClearance - kRideHeight; // platform bottom, truck's local y

    eng::GameObject& frame = node(engine, "ForkFrame", &truck.node(), Vec3(0.f, lowest, 1.0f));
    for (float x : {-0.45f, 0.45f}) {
        box(engine, "OuterMastRail", &frame.node(), Vec3(x, 1.0f, -0.05f), Vec3(0.08f, 2.0f, 0.08f),
            steel);
    }
    eng::GameObject& mast = node(engine, "Mast", &frame.node());
    // The inner rails reach out to x 0.395 and the outer rails begin at 0.41, so the mast slides
    // between them with 0.015 to spare on each side.
    for (float x : {-0.36f, 0.36f}) {
        box(engine, "InnerMastRail", &mast.node(), Vec3(x, 1.0f, 0.f), Vec3(0.07f, 2.0f, 0.07f),
            steel);
    }
    // The fork is a sibling of the mast, not its child, so moving the mast does not carry the fork
    // along and each can have its own travel.
    eng::GameObject& fork = node(engine, "Fork", &frame.node());
    boxCollider(box(engine, "BackRest", &fork.node(), Vec3(0.f, 0.45f, 0.07f),
                    Vec3(0.9f, 0.8f, 0.05f), carriage),
                Vec3(0.9f, 0.8f, 0.05f));
    // Raised by half its thickness so that its underside is level with the fork's origin. It is
    // 0.8 wide, reaching x 0.4 on each side, which fits between cargo runners whose inner faces
    // are at 0.57.
    eng::GameObject& platform =
        box(engine, kForkPlatform, &fork.node(), Vec3(0.f, 0.5f * kPlatformThickness, 0.62f),
            Vec3(0.8f, kPlatformThickness, 1.0f), steel);
    platform.setTag(kForkPlatform);
    boxCollider(platform, Vec3(0.8f, kPlatformThickness, 1.0f));

    auto& controller = truck.addComponent<game::ForkController>();
    controller.fork = &fork.node();
    controller.mast = &mast.node();
    // The end positions are children of the frame, so they stay correct wherever the truck drives.
    // The fork rises 1.5, taking the platform's underside from 0.05 to 1.55 above the ground,
    // while the mast rises 0.9.
    controller.pos1 = &node(engine, "ForkLowest", &frame.node()).node();
    controller.pos2 = &node(engine, "ForkHighest", &frame.node(), Vec3(0.f, 1.5f, 0.f)).node();
    controller.mastPos = &node(engine, "MastHighest", &frame.node(), Vec3(0.f, 0.9f, 0.f)).node();
    controller.speedTranslate = 0.35f;
    return controller;
}

eng::GameObject& buildArrow(eng::Engine& engine, eng::GameObject& truck) {
    const auto glow = material(1.f, 0.85f, 0.1f);
    glow->selfGlow = 0.6f;
    eng::GameObject& arrow = node(engine, "GuideArrow", &truck.node(), Vec3(0.f, 2.6f, -0.3f));
    part(engine, "GuideArrowShaft", &arrow.node(), Vec3(0.f, 0.f, 0.f),
         eng::Renderer::Shape::BevelBox, Vec3(0.22f, 0.18f, 0.9f), glow);
    // The head: two bars meeting in a point ahead of the shaft.
    for (float side : {-1.f, 1.f}) {
        // Each bar is turned 40 degrees inwards about its centre. Half its length, 0.325, brings
        // its front end from x 0.2 to about 0 and to z of about 0.70, so the bars meet ahead of
        // the shaft's end at 0.45.
        part(engine, "GuideArrowTip", &arrow.node(), Vec3(side * 0.2f, 0.f, 0.45f),
             eng::Renderer::Shape::BevelBox, Vec3(0.2f, 0.18f, 0.65f), glow)
            .node()
            .setLocalEulerAngles(Vec3(0.f, -side * 40.f, 0.f));
    }
    arrow.addComponent<game::arrowDirection>();
    return arrow;
}

} // namespace

// The position is the point on the ground below the truck, and heading 0 faces +Z. The wheel
// picture, pedals, fork slider and arrow target are still unset on return.
ForkliftRig buildForklift(eng::Engine& engine, Vec3 position, float headingDegrees) {
    ForkliftRig rig;
    eng::GameObject& truck = engine.createObject(kTruck);
    truck.node().setPositionAndRotation(position + Vec3(0.f, kRideHeight, 0.f),
                                        eng::fromEuler(Vec3(0.f, headingDegrees, 0.f)));
    rig.truck = &truck;

    auto& rigidBody = body(truck, 1500.f);
    boxCollider(truck, Vec3(1.2f, 0.7f, 2.0f), Vec3(0.f, 0.1f, -0.1f));
    // Halfway between the axles, (0.55 - 0.8) / 2 = -0.125, so front and rear wheels carry equal
    // load at rest. It is kept low to resist tipping.
    rigidBody.setCenterOfMass(Vec3(0.f, -0.2f, -0.125f));

    const auto paint = material(0.95f, 0.7f, 0.05f);
    paint->surface = eng::Material::Surface::PaintedMetal;
    paint->shininess = 0.7f;
    const auto dark = material(0.2f, 0.2f, 0.2f);
    dark->surface = eng::Material::Surface::PaintedMetal;
    part(engine, "Chassis", &truck.node(), Vec3(0.f, 0.1f, -0.1f), eng::Renderer::Shape::BevelBox,
         Vec3(1.2f, 0.7f, 2.0f), paint);
    part(engine, "Counterweight", &truck.node(), Vec3(0.f, 0.35f, -1.0f),
         eng::Renderer::Shape::BevelBox, Vec3(1.15f, 0.6f, 0.3f), material(0.3f, 0.3f, 0.3f));
    part(engine, "CabRoof", &truck.node(), Vec3(0.f, 1.85f, -0.35f), eng::Renderer::Shape::BevelBox,
         Vec3(1.1f, 0.06f, 1.2f), dark);
    part(engine, "Seat", &truck.node(), Vec3(0.f, 0.6f, -0.45f), eng::Renderer::Shape::BevelBox,
         Vec3(0.5f, 0.35f, 0.45f), dark);
    part(engine, "SteeringColumn", &truck.node(), Vec3(0.f, 0.75f, 0.15f),
         eng::Renderer::Shape::Cylinder, Vec3(0.06f, 0.5f, 0.06f), dark);
    part(engine, "SteeringWheelRim", &truck.node(), Vec3(0.f, 1.f, 0.1f),
         eng::Renderer::Shape::Tube, Vec3(0.38f, 0.04f, 0.38f), dark)
        .node()
        .setLocalEulerAngles(Vec3(-30.f, 0.f, 0.f));
    // The posts run from 0.395 to 1.845, sinking slightly into the chassis top at 0.45 and the
    // roof's underside at 1.82, so no gap shows.
    for (float x : {-0.52f, 0.52f}) {
        for (float z : {0.2f, -0.9f}) {
            box(engine, "CabPost", &truck.node(), Vec3(x, 1.12f, z), Vec3(0.05f, 1.45f, 0.05f),
                material(0.2f, 0.2f, 0.2f));
        }
    }

    rig.wheel = &truck.addComponent<game::SteeringWheel>();
    auto& car = truck.addComponent<game::NewCarController>();
    rig.car = &car;
    car.m_MaximumSteerAngle = 35.f;
    car.m_MaxHandbrakeTorque = 800.f;
    car.brakeTorque = 450.f;
    car.fullTorqueOverAllWheels = 1600.f;
    car.reverseTorque = 220.f;
    car.topSpeed = 12.f; // km/h
    buildWheels(engine, truck, car);

    rig.fork = &buildFork(engine, truck);
    rig.arrow = &buildArrow(engine, truck);

    // A child of the truck, so it follows every turn. Looking 20 degrees down from 4.85 above the
    // ground, its centre line meets the ground about 6.3 ahead of the truck's origin.
    eng::GameObject& eye = node(engine, "ForkliftCamera", &truck.node(), Vec3(0.f, 4.2f, -7.0f));
    eye.node().setLocalRotation(eng::fromEuler(Vec3(20.f, 0.f, 0.f)));
    eye.addComponent<eng::Camera>().backgroundColor = eng::Vec4(0.55f, 0.7f, 0.85f, 1.f);

    auto& assist = truck.addComponent<TouchDriveAssist>();
    assist.car = &car;
    assist.wheel = rig.wheel;
    return rig;
}

} // namespace scenes::forklift
