#pragma once

#include "platform/core/Engine.h"

#include <array>
#include <memory>

namespace eng {
class AudioClip;
class Material;
} // namespace eng

namespace game {
class CarControllerEX;
}

namespace scenes {

// A four-wheeled articulated machine's chassis: a rigid body on four wheel colliders (front
// pair steers, rear pair drives) driven by CarControllerEX from the movement axes (Left Shift
// is the hand brake), its engine sound, and the "Hydraulics" object whose own audio source is
// the pump sound the motion components pitch up while they run. Metres, kg, N m.
struct WheeledMachineSpec {
    const char* name = "Machine";
    eng::Vec3 position{0.f}; // on the ground
    float headingDegrees = 0.f;
    float mass = 6000.f;
    float wheelRadius = 0.6f;
    float mountY = -0.3f; // suspension tops, body frame
    float frontZ = 1.4f;
    float rearZ = -1.0f;
    float track = 2.1f; // between the wheels' centres
    float driveTorque = 3500.f; // per rear wheel
    eng::Vec3 centerOfMass{0.f, -0.35f, 0.1f};
    std::shared_ptr<eng::Material> tyre;
    std::shared_ptr<eng::AudioClip> engineClip;
};

struct WheeledMachine {
    eng::GameObject* body = nullptr;
    game::CarControllerEX* drive = nullptr;
    eng::GameObject* hydraulics = nullptr;
};

WheeledMachine buildWheeledMachine(eng::Engine& engine, const WheeledMachineSpec& spec);

// A box part of the machine with a collider of its size in the machine's compound.
eng::GameObject& solidPart(eng::Engine& engine, const char* name, eng::Node& parent, eng::Vec3 at,
                           eng::Vec3 size, const std::shared_ptr<eng::Material>& look);

// The engine clip that both the drive and the pump play.
std::shared_ptr<eng::AudioClip> machineEngineClip();

} // namespace scenes
