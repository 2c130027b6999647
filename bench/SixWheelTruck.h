#pragma once

#include "platform/math/Types.h"

#include <array>

namespace eng {
class Engine;
class GameObject;
class RigidBody;
class WheelCollider;
} // namespace eng

namespace bench {

// A six-wheeled 8 t truck for the benchmarks: a 2.4 x 1 x 8 m chassis box held clear of the
// ground so that only its ray-cast wheels touch (axles 3 m ahead and 1.5 m and 3 m behind the
// origin, wheels 0.5 m in radius), facing +Z with its origin at `position`. The front pair is
// steered by `steerAngle` degrees; drive() works the four rear wheels. The wheels start taking
// part at the engine's next flushCreations or frame. The engine owns every object made here.
class SixWheelTruck {
  public:
    SixWheelTruck(eng::Engine& engine, eng::Vec3 position, float steerAngle);

    // Holds about `speed` m/s: drives the rear wheels below it, brakes gently above it.
    void drive(float speed = 6.f);
    // Wheels whose last step found ground.
    int groundedWheels() const;

    eng::GameObject& object() const { return *object_; }
    eng::RigidBody& body() const { return *body_; }

  private:
    eng::GameObject* object_ = nullptr;
    eng::RigidBody* body_ = nullptr;
    std::array<eng::WheelCollider*, 6> wheels_{}; // axle by axle from the front: left, right
};

} // namespace bench
