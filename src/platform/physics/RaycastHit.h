#pragma once

#include "platform/math/Types.h"

namespace eng {

class Collider;
class RigidBody;

// The closest hit of a ray cast (PhysicsWorld::raycast). World space, metres.
struct RaycastHit {
    Vec3 point{0.f};
    Vec3 normal{0.f}; // unit, facing the ray's origin
    float distance = 0.f; // from the ray's origin to point
    Collider* collider = nullptr; // the collider hit
    RigidBody* body = nullptr; // its rigid body, or null for a static collider
};

} // namespace eng
