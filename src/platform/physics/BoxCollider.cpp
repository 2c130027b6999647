#include "platform/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <cmath>

namespace eng {

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(Vec3 scale) const {
    const Vec3 half = size * scale * 0.5f;
    const float smallest = std::min({half.x, half.y, half.z});
    if (!(smallest > 0.f) || !std::isfinite(half.x + half.y + half.z)) {
        return nullptr;
    }
    auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    // Bullet keeps the margin inside the box; it must stay below the half extents.
    box->setMargin(std::min(0.04f, 0.2f * smallest));
    return box;
}

float BoxCollider::volume(Vec3 scale) const {
    const Vec3 scaled = size * scale;
    return scaled.x * scaled.y * scaled.z;
}

} // namespace eng
