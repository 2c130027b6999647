/*
 * Builds the level's static surroundings, its light and the platform that shuttles along one side.
 * buildYard lays everything out around the world origin, appends the four spawn points to the
 * caller's list and finishes with buildLift. The scenery is placed relative to the ground's edge,
 * so it follows kYardSize, while the lift's track has fixed coordinates.
 */
#include "scenes/forklift/ForkliftParts.h"

#include "machines/MovingPlatform.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Light.h"
#include "scenes/SceneKit.h"
#include "scenes/YardDressing.h"

#include <cmath>

namespace scenes::forklift {

namespace {

using eng::Vec3;

constexpr float kYardSize = 80.f;
constexpr float kSpawnOffset = 13.f; // |x| and |z| of the spawn points

void buildLift(eng::Engine& engine) {
    const Vec3 start(27.f, 0.1f, -9.f);
    const Vec3 end(27.f, 0.1f, 9.f);
    const Vec3 size(3.f, 0.2f, 3.f);
    eng::GameObject& deck =
        box(engine, "LiftPlatform", nullptr, start, size, material(0.3f, 0.55f, 0.3f));
    boxCollider(deck, size);
    body(deck, 500.f, true);

    auto& mover = engine.createObject("LiftPlatformDriver").addComponent<game::MovingPlatform>();
    mover.platformMesh = deck.getComponent<eng::Renderer>();
    mover.platform = &deck.node();
    // The track's ends are separate nodes, not children of the deck, so they stay put while it
    // moves the 18 units between them.
    mover.startPos = &node(engine, "LiftStart", nullptr, start).node();
    mover.endPos = &node(engine, "LiftEnd", nullptr, end).node();
    mover.platformSpeed = 1.5f;
    mover.timerDown = 2.f;
}

} // namespace

void buildYard(eng::Engine& engine, std::vector<eng::Node*>& spawnPoints) {
    eng::GameObject& sun = engine.createObject("Sun");
    sun.node().setEulerAngles(Vec3(50.f, 30.f, 0.f));
    sun.addComponent<eng::Light>().type = eng::LightType::Directional;

    auto concrete = material(0.55f, 0.55f, 0.52f);
    concrete->surface = eng::Material::Surface::Concrete;
    // The box is 1 thick and centred at -0.5, which puts its top at height 0, where the spawn
    // points lie.
    eng::GameObject& ground = box(engine, "Ground", nullptr, Vec3(0.f, -0.5f, 0.f),
                                  Vec3(kYardSize, 1.f, kYardSize), concrete);
    boxCollider(ground, Vec3(kYardSize, 1.f, kYardSize));
    const float edge = 0.5f * kYardSize;
    yard::fenceRing(engine, Vec3(0.f), eng::Vec2(edge - 1.f), 10.f);
    yard::containerRow(engine, Vec3(-edge + 4.f, 0.f, edge + 4.f), 8, 0.f, true);
    yard::containerRow(engine, Vec3(-edge - 4.f, 0.f, -edge + 6.f), 6, 90.f, false);
    yard::siteCabin(engine, Vec3(edge + 6.f, 0.f, -10.f), -90.f);
    yard::dirtPatch(engine, Vec3(0.f, 0.f, -edge - 12.f), {16.f, 22.f}, 0.f);
    yard::surroundings(engine, Vec3(0.f), 220.f, true);
    const float d = kSpawnOffset;
    for (const Vec3 corner :
         {Vec3(d, 0.f, d), Vec3(-d, 0.f, d), Vec3(-d, 0.f, -d), Vec3(d, 0.f, -d)}) {
        eng::GameObject& point = node(engine, "SpawnPoint", nullptr, corner);
        // The yaw that turns +Z towards the centre: the corner (13, 13) gives atan2(-13, -13) =
        // -135 degrees.
        const float facing = glm::degrees(std::atan2(-corner.x, -corner.z));
        point.node().setRotation(eng::fromEuler(Vec3(0.f, facing, 0.f)));
        spawnPoints.push_back(&point.node());
    }
    buildLift(engine);
}

} // namespace scenes::forklift
