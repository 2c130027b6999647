#pragma once

#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/log/Log.h"
#include "platform/math/Rotation.h"
#include "platform/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Driving rules shared by the wheeled controllers: rear-wheel drive, front-wheel steering,
// coasting brake, hand brake, engine pitch, and wheel meshes that follow their colliders.
namespace game::wheeled {

// Engine pitch towards maxPitch (t = dt x 0.8) while the throttle is not 0, towards minPitch
// (t = dt x 1.5) while it is 0; a throttle that is not a number leaves the pitch alone.
float enginePitch(float pitch, float throttle, float minPitch, float maxPitch, float dt);

struct DriveSettings {
    float maxSteer = 0.f;
    float maxAccel = 0.f;
    float maxBrake = 0.f;
    float coastingBrake = 0.f;
};

// Front wheels steer by maxSteer x steer. Rear wheels: under throttle, brake 0 and motor
// maxAccel x throttle; at exactly 0 throttle, the coasting brake (motor unchanged). Then the
// hand brake: held, rear brake = maxBrake; released this frame, rear brake 0 and motor
// maxAccel x throttle.
void drive(const std::vector<eng::Ref<eng::WheelCollider>>& front,
           const std::vector<eng::Ref<eng::WheelCollider>>& rear, const DriveSettings& settings,
           float throttle, float steer, bool handBrakeHeld, bool handBrakeReleased);

// Roll angle after dt seconds at rpm, wrapped into [0, 360) by whole turns, then clamped to
// [0, 360] against rounding.
float rolledAngle(float rotation, float rpm, float dt);

// Builds one record per collider: front pairs first, then rear pairs, each with the mesh's
// local position and roll 0. Pairs only as far as both lists reach; a length mismatch (bad
// scene data) is logged with the controller's name.
template <class WheelData>
void buildWheels(std::vector<WheelData>& wheels, const std::vector<eng::Ref<eng::Node>>& meshesF,
                 const std::vector<eng::Ref<eng::WheelCollider>>& collidersF,
                 const std::vector<eng::Ref<eng::Node>>& meshesB,
                 const std::vector<eng::Ref<eng::WheelCollider>>& collidersB,
                 std::string_view owner) {
    wheels.clear();
    wheels.reserve(collidersF.size() + collidersB.size());
    auto pair = [&](const std::vector<eng::Ref<eng::Node>>& meshes,
                    const std::vector<eng::Ref<eng::WheelCollider>>& colliders) {
        if (meshes.size() != colliders.size()) {
            eng::logWarning(std::string(owner) +
                            ": wheel meshes and wheel colliders differ in number");
        }
        const std::size_t count = std::min(meshes.size(), colliders.size());
        for (std::size_t i = 0; i < count; ++i) {
            WheelData entry;
            entry.wheelTransform = meshes[i];
            entry.col = colliders[i];
            entry.wheelStartPos = meshes[i]->localPosition();
            entry.rotation = 0.f;
            wheels.push_back(entry);
        }
    };
    pair(meshesF, collidersF);
    pair(meshesB, collidersB);
}

// Seats each mesh on the ground (or hangs it wheelOffset below its start height), rolls it by
// the collider's rpm over dt and turns it by the collider's steering angle. `up` is the
// vehicle's up direction.
template <class WheelData>
void updateWheelMeshes(std::vector<WheelData>& wheels, eng::Vec3 up, float wheelRadius,
                       float wheelOffset, float dt) {
    for (WheelData& wheel : wheels) {
        eng::Node& mesh = *wheel.wheelTransform;
        const eng::WheelCollider& collider = *wheel.col;
        eng::Vec3 p = mesh.localPosition();
        eng::WheelHit hit;
        if (collider.getGroundHit(hit)) {
            // The mesh's world position, from its parent: the mesh's own pose changes below, so
            // settling it here would only be undone.
            const eng::Node* parent = mesh.parent();
            const eng::Vec3 at = parent != nullptr ? parent->transformPoint(p) : p;
            p.y -= glm::dot(at - hit.point, up) - wheelRadius;
        } else {
            p.y = wheel.wheelStartPos.y - wheelOffset;
        }
        mesh.setLocalPosition(p);
        wheel.rotation = rolledAngle(wheel.rotation, collider.rpm(), dt);
        mesh.setLocalRotation(eng::fromEuler(eng::Vec3(wheel.rotation, collider.steerAngle, 90.f)));
    }
}

} // namespace game::wheeled
