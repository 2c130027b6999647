#pragma once

#include "platform/math/Types.h"

namespace eng {

class PhysicsWorld;
class RigidBody;
struct RaycastHit;

// The wheel's ground probe: the closest solid (non-trigger) collider along the ray, skipping
// `ignore`'s colliders, as PhysicsWorld::raycast finds it, but precise and cheaper: boxes are
// hit exactly by a slab test, other shapes by Bullet's GJK ray test. (Bullet's default ray
// test is off by up to a centimetre on a large box, enough to shake a stiff suspension, and
// tilts box normals by up to a milliradian, enough to push a parked car.) `direction` is unit.
bool castWheelRay(PhysicsWorld& world, Vec3 origin, Vec3 direction, float length,
                  const RigidBody* ignore, RaycastHit& hit);

} // namespace eng
