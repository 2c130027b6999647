#pragma once

#include "vehicles/NewCarController.h"
#include "vehicles/SteeringWheel.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectNode.h"
#include "support/SceneFixture.h"

#include <array>
#include <string>

namespace game::test {

// Calls Move with fixed inputs in every physics step, as a driving component would.
class MoveEachStep : public eng::Component {
  public:
    eng::Ref<NewCarController> car;
    float steering = 0.f, accel = 0.f, footbrake = 0.f, handbrake = 0.f;
    bool active = false;

    void onPhysicsStep() override {
        if (active && car) {
            car->Move(steering, accel, footbrake, handbrake);
        }
    }
};

// A touch-driven car: a 1000 kg box body on four wheel colliders (front left, front right,
// rear left, rear right; radius 0.4 m) over a static ground whose top is at y = 0, facing +Z,
// with wheel meshes, the on-screen steering wheel image and a NewCarController. Settled on
// its suspension when built.
struct TouchCarRig {
    explicit TouchCarRig(eng::test::SceneFixture& scene)
        : scene(scene), ground(scene.object("ground")), body(scene.object("car")),
          rb(scene.add<eng::RigidBody>(body)), wheelImage(scene.object("wheelImage")),
          wheel(scene.add<SteeringWheel>(body)), car(scene.add<NewCarController>(body)),
          driver(scene.add<MoveEachStep>(scene.object("driver"))) {
        auto& groundBox = scene.add<eng::BoxCollider>(ground);
        groundBox.size = eng::Vec3(400.f, 1.f, 400.f);
        ground.node().setPosition(eng::Vec3(0.f, -0.5f, 0.f));

        body.node().setPosition(eng::Vec3(0.f, 0.85f, 0.f));
        rb.mass = 1000.f;
        scene.add<eng::BoxCollider>(body).size = eng::Vec3(2.f, 0.4f, 3.5f);

        const std::array<eng::Vec3, 4> mounts = {
            eng::Vec3(-0.9f, -0.3f, 1.3f), eng::Vec3(0.9f, -0.3f, 1.3f),
            eng::Vec3(-0.9f, -0.3f, -1.3f), eng::Vec3(0.9f, -0.3f, -1.3f)};
        for (std::size_t i = 0; i < 4; ++i) {
            auto& mount = scene.object("wheel" + std::to_string(i), &body);
            mount.node().setLocalPosition(mounts[i]);
            wheels[i] = &scene.add<eng::WheelCollider>(mount);
            wheels[i]->radius = 0.4f;
            wheels[i]->mass = 40.f;
            meshes[i] = &scene.object("mesh" + std::to_string(i));
            car.m_WheelColliders[i] = wheels[i];
            car.m_WheelMeshes[i] = meshes[i];
        }
        car.colWheels = 4;

        scene.add<eng::RectNode>(wheelImage).size = eng::Vec2(200.f);
        wheel.UI_Element = &scene.add<eng::Image>(wheelImage);
        driver.car = &car;
        scene.runFor(1.f); // settle on the suspension
    }

    void drive(float accel, float footbrake = 0.f, float handbrake = 0.f) {
        driver.active = true;
        driver.accel = accel;
        driver.footbrake = footbrake;
        driver.handbrake = handbrake;
    }
    float forwardSpeed() const { return glm::dot(rb.velocity(), body.node().forward()); }

    eng::test::SceneFixture& scene;
    eng::GameObject& ground;
    eng::GameObject& body;
    eng::RigidBody& rb;
    eng::GameObject& wheelImage;
    SteeringWheel& wheel;
    NewCarController& car;
    MoveEachStep& driver;
    std::array<eng::WheelCollider*, 4> wheels{};
    std::array<eng::GameObject*, 4> meshes{};
};

} // namespace game::test
