/*
 * Builds the shared scene for tests of wheeled vehicle controllers: ground, body, wheels, meshes,
 * sounds and key bindings, wired into whichever controller type the test names. The constructor
 * adds parts to the caller's scene, places them, then fills in the controller's fields; it runs no
 * frame, so the body has not settled when a test takes over. The rig holds references into the
 * scene, which must outlive it.
 */
#pragma once

#include "support/SceneFixture.h"

#include "keys/KeyController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/AudioClip.h"
#include "platform/ui/AudioSource.h"

#include <array>
#include <memory>
#include <string>

namespace game::test {

// Bindings the rigs assign.
inline constexpr eng::KeyCode kHornKey = eng::KeyCode::H;
inline constexpr eng::KeyCode kHandBrakeKey = eng::KeyCode::Space;
inline constexpr eng::KeyCode kLiftUpKey = eng::KeyCode::U;
inline constexpr eng::KeyCode kLiftDownKey = eng::KeyCode::J;

// Makes a clip with just a name and a length set. Each call gives a new object, so two clips of
// the same name still differ as pointers.
inline std::shared_ptr<eng::AudioClip> makeClip(std::string name) {
    auto clip = std::make_shared<eng::AudioClip>();
    clip->name = std::move(name);
    clip->lengthSeconds = 1.f;
    return clip;
}

// A 1000 kg box body on four wheel colliders (front left, front right, back left, back
// right; radius 0.4 m, 0.3 m travel) resting over a static ground box whose top is at y = 0,
// with wheel meshes, a centre-of-mass node, an engine sound and a horn source, wired into a
// wheeled controller on the body. Mounts sit below the body box, 0.55 m above the ground.
template <class Controller> struct VehicleRig {
    static constexpr float kWheelRadius = 0.4f;
    static constexpr float kMountHeight = 0.55f; // above the ground, at rest before settling

    // Members are initialised in the order they are declared below, whatever the order of this
    // list, so body must stay declared before the parts built on it.
    explicit VehicleRig(eng::test::SceneFixture& scene)
        : ground(scene.object("ground")), body(scene.object("body")),
          rb(scene.add<eng::RigidBody>(body)), com(scene.object("com", &body)),
          engineSound(scene.add<eng::AudioSource>(body)), soundSus(scene.object("soundSus")),
          susSource(scene.add<eng::AudioSource>(soundSus)),
          bindings(scene.addObjectWith<KeyController>("keys")),
          controller(scene.add<Controller>(body)) {
        auto& groundBox = scene.add<eng::BoxCollider>(ground);
        groundBox.size = eng::Vec3(200.f, 1.f, 200.f);
        ground.node().setPosition(eng::Vec3(0.f, -0.5f, 0.f));

        // Puts the mounts, 0.3 m below the body's origin, at kMountHeight: the origin is at 0.85
        // and the wheel bottoms at 0.15, within the 0.3 m travel.
        body.node().setPosition(eng::Vec3(0.f, kMountHeight + 0.3f, 0.f));
        rb.mass = 1000.f;
        scene.add<eng::BoxCollider>(body).size = eng::Vec3(2.f, 0.4f, 3.5f);
        com.node().setLocalPosition(eng::Vec3(0.f, -0.15f, 0.05f));

        const std::array<eng::Vec3, 4> mounts = {
            eng::Vec3(-0.9f, -0.3f, 1.3f), eng::Vec3(0.9f, -0.3f, 1.3f),
            eng::Vec3(-0.9f, -0.3f, -1.3f), eng::Vec3(0.9f, -0.3f, -1.3f)};
        for (int i = 0; i < 4; ++i) {
            auto& mount = scene.object("wheel" + std::to_string(i), &body);
            mount.node().setLocalPosition(mounts[i]);
            wheels[i] = &scene.add<eng::WheelCollider>(mount);
            wheels[i]->radius = kWheelRadius;
            wheels[i]->mass = 40.f;
            auto& mesh = scene.object("mesh" + std::to_string(i), &body);
            mesh.node().setLocalPosition(mounts[i]);
            meshes[i] = &mesh.node();
        }

        bindings.beepSound = kHornKey;
        bindings.handBrake = kHandBrakeKey;
        bindings.uPTruckLift = kLiftUpKey;
        bindings.downTruckLift = kLiftDownKey;

        engineSound.clip = makeClip("engine");
        engineSound.loop = true;

        Controller& c = controller;
        // Checked at compile time on a value of the template type, so a controller without this
        // field still builds and the assignment is left out.
        if constexpr (requires { c.keyControllerScript; }) {
            c.keyControllerScript = &bindings;
        }
        // SoundSus stands for both fields: a type that has it must also have horn, or the build
        // fails.
        if constexpr (requires { c.SoundSus; }) {
            c.SoundSus = &soundSus;
            c.horn = hornClip;
        }
        c.rg = &rb;
        // Indices 0 and 1 are the front pair, 2 and 3 the back pair; tests pick wheels by these
        // numbers.
        c.WColForward = {wheels[0], wheels[1]};
        c.WColBack = {wheels[2], wheels[3]};
        c.wheelsF = {meshes[0], meshes[1]};
        c.wheelsB = {meshes[2], meshes[3]};
        c.wheelRadius = kWheelRadius;
        c.COM = &com.node();
        c.audioSourceCar = &engineSound;
        c.minPitch = 1.f;
        c.maxPitch = 2.f;
    }

    eng::GameObject& ground;
    eng::GameObject& body;
    eng::RigidBody& rb;
    eng::GameObject& com;
    eng::AudioSource& engineSound;
    eng::GameObject& soundSus;
    eng::AudioSource& susSource;
    KeyController& bindings;
    Controller& controller;
    std::array<eng::WheelCollider*, 4> wheels{};
    std::array<eng::Node*, 4> meshes{};
    std::shared_ptr<eng::AudioClip> hornClip = makeClip("horn");
};

} // namespace game::test
