/*
 * Couples and uncouples a trailer on a key press and animates its wheels. Each frame poses the
 * wheel meshes, measures the coupling distance, refreshes the hint and then handles the key, so
 * the key acts on the state just computed. Coupling stores a drive torque in motorTrailer, which
 * the physics step hands to the wheels.
 */
#include "vehicles/Trailer.h"

#include "keys/KeyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Rotation.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Image.h"
#include "vehicles/TruckEngineSwitch.h"

#include <algorithm>

namespace game {
namespace {

// Mesh spin in degrees per second per rpm (the physics wheel turns 6).
constexpr float kMeshSpinPerRpm = 4.f;

} // namespace

void Trailer::onFirstRun() {
    // UpdateWheelMeshes stops at the shortest list, so without this sizing no mesh would move.
    rotValue.assign(wCol.size(), 0.f);
    if (auto* body = object().getComponent<eng::RigidBody>()) {
        body->setCenterOfMass(centerOfMass->localPosition() * node().localScale());
    }
}

void Trailer::JointTrailerTruckON() {
    trailerJoint->connectedBody = truck;
    standTrailer->node().setLocalPosition(standTrailer_UP);
    motorTrailer = kCoupledTorque;
}

void Trailer::JointTrailerTruckOFF() {
    trailerJoint->connectedBody = nullptr;
    standTrailer->node().setLocalPosition(standTrailer_DOWN);
    motorTrailer = 0.f;
}

void Trailer::UpdateWheelMeshes() {
    const float dt = time().deltaTime();
    const std::size_t count = std::min({wCol.size(), wTransform.size(), rotValue.size()});
    for (std::size_t i = 0; i < count; ++i) {
        const eng::WheelCollider& wheel = *wCol[i];
        const eng::Node& mount = wheel.node();
        eng::Node& mesh = *wTransform[i];
        // On the ground the wheel found in the last physics step, or hanging at full travel.
        mesh.setPosition(wheel.worldCenter());
        // The roll about z takes the quaternion's z component as a number of degrees.
        const eng::Quat mountRotation = mount.rotation();
        mesh.setRotation(mountRotation *
                         eng::fromEuler(eng::Vec3(rotValue[i], 0.f, mountRotation.z)));
        // Accumulates after the pose is set, so the new roll shows next frame; 60 rpm over 0.02 s
        // adds 4.8 degrees.
        rotValue[i] += wheel.rpm() * kMeshSpinPerRpm * dt;
    }
}

void Trailer::onFrame() {
    UpdateWheelMeshes();

    if (const eng::GameObject* trailerPoint = pointTrailer.get()) {
        dist = glm::distance(trailerPoint->node().position(), pointTruck->node().position());
    }
    onKey = dist < kCouplingDistance && key_joinTrailer_Bool;
    iconPoint->setEnabled(onKey);

    const bool keyPressed = input().getKeyDown(keyControllerScript->joinTrailer);
    if (!keyPressed) {
        return;
    }
    // The flag reads inverted: false counts as a running engine, which both coupling and
    // uncoupling require.
    const bool truckRunning = !oNOFFTruckCraneScript->startTruck_Bool;
    if (key_joinTrailer_Bool && onKey && truckRunning) {
        // The hint was refreshed before the key was handled, so it is hidden here instead of one
        // frame later.
        iconPoint->setEnabled(false);
        key_joinTrailer_Bool = false;
        JointTrailerTruckON();
        soundTrailer->playOneShot(soundTrailer_Clip, 1.f);
    } else if (!key_joinTrailer_Bool && truckRunning) {
        // Uncoupling needs no distance check, since only a coupled trailer reaches this branch.
        key_joinTrailer_Bool = true;
        JointTrailerTruckOFF();
        soundTrailer->playOneShot(soundTrailer_Clip, 1.f);
    }
}

void Trailer::onPhysicsStep() {
    for (const auto& wheel : wCol) {
        // Set again in each step because ground contact changes; a wheel off the ground gets 0.
        wheel->motorTorque = wheel->isGrounded() ? motorTrailer : 0.f;
    }
}

} // namespace game
