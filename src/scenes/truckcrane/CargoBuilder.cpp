#include "crane/Props.h"
#include "keys/KeyController.h"
#include "platform/math/Rotation.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Image.h"
#include "scenes/SceneKit.h"
#include "scenes/truckcrane/ButtonBindings.h"
#include "scenes/truckcrane/LevelParts.h"
#include "scenes/truckcrane/TruckCraneBuilders.h"
#include "scenes/truckcrane/Widgets.h"

#include <string>

namespace scenes {

namespace {

using eng::Vec3;

// The hook is "in reach" inside this margin around the crate, and up to this far above it.
constexpr float kReachAround = 0.15f; // m on every side
constexpr float kReachAbove = 0.8f; // m
constexpr float kCrateDrag = 0.3f; // 1/s: air and sway damping of a hanging crate
constexpr float kCrateAngularDrag = 0.5f;

void buildCrate(LevelParts& parts, const TruckCraneLayout::CargoPlacement& place, int index) {
    eng::Engine& engine = parts.engine;
    const Vec3 size = place.size;
    eng::GameObject& crate = box(engine, place.name, nullptr, Vec3(0.f), size, parts.looks.crate);
    crate.node().setPositionAndRotation(place.position + Vec3(0.f, size.y / 2.f, 0.f),
                                        eng::angleAxis(place.headingDegrees, Vec3(0.f, 1.f, 0.f)));
    crate.setTag(place.tag);
    eng::RigidBody& rigid = body(crate, place.mass);
    rigid.drag = kCrateDrag;
    rigid.angularDrag = kCrateAngularDrag;
    boxCollider(crate, size);
    boxCollider(crate, size + Vec3(2.f * kReachAround, kReachAbove, 2.f * kReachAround),
                Vec3(0.f, kReachAbove / 2.f, 0.f), true);

    auto& props = crate.addComponent<game::Props>();
    props.keyControllerScript = parts.keys;
    props.imageHook = parts.hookIcon;
    props.hookCraneR = parts.hookBody;
    props.pointHook = &node(engine, place.name + "Slings", &crate.node());
    props.pointHookCargo = parts.hookSlingPoint;
    const float x = size.x / 2.f - 0.05f;
    const float y = size.y / 2.f;
    const float z = size.z / 2.f - 0.05f;
    props.pointCargo1 = &node(engine, place.name + "Sling1", &crate.node(), {-x, y, -z}).node();
    props.pointCargo2 = &node(engine, place.name + "Sling2", &crate.node(), {x, y, -z}).node();
    props.pointCargo3 = &node(engine, place.name + "Sling3", &crate.node(), {x, y, z}).node();
    props.pointCargo4 = &node(engine, place.name + "Sling4", &crate.node(), {-x, y, z}).node();
    props.matLineRen = parts.looks.sling;

    // The attach button shows while the hook is in reach; release buttons are always there.
    eng::Button& attach =
        widgets::button(engine, "Attach" + place.name + "Button", *parts.cargoButtons,
                        {640.f, 150.f}, {150.f, 48.f}, "Attach " + place.name);
    bindClick(attach, props, &game::Props::bagla);
    attach.object().setActive(false);
    props.butonac = &attach.object();
    eng::Button& release = widgets::button(
        engine, "Release" + place.name + "Button", *parts.cargoButtons,
        {460.f + 130.f * static_cast<float>(index), 40.f}, {124.f, 36.f}, "Release " + place.name);
    bindClick(release, props, &game::Props::kes);
    parts.cargo.push_back(&props);
}

} // namespace

void buildCargo(LevelParts& parts) {
    int index = 0;
    for (const auto& place : parts.layout.cargo) {
        buildCrate(parts, place, index++);
    }
}

} // namespace scenes
