#pragma once

#include "support/SceneFixture.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

#include <array>

namespace eng::test {

// A 1000 kg box car on four wheels (front pair first: left, right; then the rear pair) over a
// large static ground box whose top is at y = 0. The car faces +Z and starts just above its
// rest height; call settle() to let it come to rest.
class WheelTestScene : public SceneFixture {
  public:
    static constexpr float kRadius = 0.35f;
    static constexpr float kMass = 1000.f;
    // Rest height of the body's origin: radius + the travel left above the target.
    static constexpr float kRestHeight = kRadius + 0.3f * 0.5f;

    WheelTestScene() {
        GameObject& ground = object("ground");
        ground.node().setPosition(Vec3(0.f, -0.5f, 0.f));
        add<BoxCollider>(ground).size = Vec3(400.f, 1.f, 400.f);

        car = &object("car");
        car->node().setPosition(Vec3(0.f, kRestHeight + 0.05f, 0.f));
        body = &add<RigidBody>(*car);
        body->mass = kMass;
        add<BoxCollider>(*car).size = Vec3(1.6f, 0.5f, 3.6f);
        const std::array<Vec3, 4> mounts = {Vec3(-0.8f, 0.f, 1.3f), Vec3(0.8f, 0.f, 1.3f),
                                            Vec3(-0.8f, 0.f, -1.3f), Vec3(0.8f, 0.f, -1.3f)};
        for (int i = 0; i < 4; ++i) {
            GameObject& mount = object("wheel", car);
            mount.node().setLocalPosition(mounts[i]);
            wheels[i] = &add<WheelCollider>(mount);
            wheels[i]->radius = kRadius;
        }
    }

    void settle(float seconds = 3.f) { runFor(seconds); }
    void setRear(float motor, float brake) {
        for (int i = 2; i < 4; ++i) {
            wheels[i]->motorTorque = motor;
            wheels[i]->brakeTorque = brake;
        }
    }
    void setAll(float motor, float brake) {
        for (WheelCollider* wheel : wheels) {
            wheel->motorTorque = motor;
            wheel->brakeTorque = brake;
        }
    }
    void setFrontSteer(float degrees) {
        wheels[0]->steerAngle = degrees;
        wheels[1]->steerAngle = degrees;
    }
    Vec3 position() const { return car->node().position(); }
    // Speed along the car's forward axis, m/s.
    float forwardSpeed() const { return glm::dot(body->velocity(), car->node().forward()); }

    GameObject* car = nullptr;
    RigidBody* body = nullptr;
    std::array<WheelCollider*, 4> wheels{};
};

} // namespace eng::test
