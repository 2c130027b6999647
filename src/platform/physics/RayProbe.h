#pragma once

#include "platform/math/Types.h"

class btCollisionObject;
class btCollisionWorld;

namespace eng {

struct RaycastHit;

// The closest solid collider along the segment from `origin` to origin + direction * length,
// for PhysicsWorld::raycast and the wheels' ground probe. Triggers, objects without contact
// response and `ignored` (when not null) are skipped. Boxes (most of a level) are hit exactly
// by a slab test, other shapes by Bullet's GJK ray test: Bullet's default ray test is off by up
// to a centimetre on a large box, enough to shake a stiff suspension, and tilts box normals by
// up to a milliradian, enough to push a parked car. A segment that starts inside a box does not
// hit that box. `direction` is unit; `length` is finite and > 0, in metres. Fills `hit` and
// returns true on a hit; allocates nothing.
bool probeRay(btCollisionWorld& world, Vec3 origin, Vec3 direction, float length,
              const btCollisionObject* ignored, RaycastHit& hit);

} // namespace eng
