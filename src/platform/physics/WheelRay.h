#pragma once

#include "platform/math/Types.h"

namespace eng {

class PhysicsWorld;
class RigidBody;
struct RaycastHit;

// The wheel's ground probe: the closest solid (non-trigger) collider along the ray, skipping
// `ignore`'s colliders, like PhysicsWorld::raycast but precise: Bullet's default sub-simplex
// ray test is off by up to a centimetre on a large box (enough to shake a stiff suspension),
// and its GJK test, used here, still tilts box normals by up to a milliradian (enough to push
// a parked car), so box hits are recomputed exactly. `direction` is unit length.
bool castWheelRay(const PhysicsWorld& world, Vec3 origin, Vec3 direction, float length,
                  const RigidBody* ignore, RaycastHit& hit);

} // namespace eng
