/*
 * Turns a sphere's radius and a scale into a Bullet sphere and a volume, both computed from the
 * same scaled radius.
 */
#include "platform/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {
float scaledRadius(float radius, Vec3 scale) {
    return radius * std::max({scale.x, scale.y, scale.z});
}
} // namespace

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(Vec3 scale) const {
    const float r = scaledRadius(radius, scale);
    // Written as a negated comparison so that NaN is refused along with zero and negative radii.
    if (!(r > 0.f) || !std::isfinite(r)) {
        return nullptr;
    }
    return std::make_unique<btSphereShape>(r);
}

float SphereCollider::volume(Vec3 scale) const {
    const float r = scaledRadius(radius, scale);
    return 4.f / 3.f * std::numbers::pi_v<float> * r * r * r;
}

} // namespace eng
