/*
 * Builds a capsule's Bullet shape and computes its volume, both from the dimensions scaledSize()
 * returns, so shape and mass share agree.
 */
#include "platform/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

struct Scaled {
    float radius;
    float straight; // length of the cylindrical part
};

Scaled scaledSize(float radius, float height, int axis, Vec3 scale) {
    // volume() passes the axis unchecked, so it is clamped before indexing.
    const int a = std::clamp(axis, 0, 2);
    const float along = scale[a];
    const float across = std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
    const float r = radius * across;
    // Radius 0.5, height 2, axis 1 and scale (1, 3, 2) give r = 0.5 * 2 = 1 and a straight part of
    // 6 - 2 = 4.
    return {r, std::max(0.f, height * along - 2.f * r)};
}

} // namespace

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(Vec3 scale) const {
    if (direction < 0 || direction > 2) {
        return nullptr;
    }
    const Scaled s = scaledSize(radius, height, direction, scale);
    // Written as a negation so that a NaN radius is refused too.
    if (!(s.radius > 0.f) || !std::isfinite(s.radius) || !std::isfinite(s.straight)) {
        return nullptr;
    }
    if (s.straight <= 0.f) {
        return std::make_unique<btSphereShape>(s.radius);
    }
    switch (direction) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(s.radius, s.straight);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(s.radius, s.straight);
    default:
        return std::make_unique<btCapsuleShape>(s.radius, s.straight);
    }
}

float CapsuleCollider::volume(Vec3 scale) const {
    const Scaled s = scaledSize(radius, height, direction, scale);
    const float pi = std::numbers::pi_v<float>;
    // Cylinder plus two half spheres; a straight part of 0 leaves the sphere's 4/3 pi r^3.
    return pi * s.radius * s.radius * (s.straight + 4.f / 3.f * s.radius);
}

} // namespace eng
