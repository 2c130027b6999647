/*
 * Converts vectors, quaternions and poses between the engine's types and Bullet's, and offers
 * checks by which callers can turn away NaN and infinite values.
 */
#pragma once

#include "platform/math/Types.h"

#include <LinearMath/btTransform.h>

#include <cmath>

// Conversions between engine math and Bullet. Both use the usual right-handed rotation
// matrices, so values map across directly.
namespace eng::bulletmath {

inline btVector3 toBt(Vec3 v) {
    return btVector3(v.x, v.y, v.z);
}
inline btQuaternion toBt(Quat q) {
    // Bullet's constructor takes w last while Quat takes it first; mixing up the two orders still
    // compiles but gives another rotation.
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline btTransform toBt(Vec3 position, Quat rotation) {
    return btTransform(toBt(rotation), toBt(position));
}
inline Vec3 toVec3(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}
inline Quat toQuat(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}
inline bool isFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool isFinite(Quat q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}
inline bool isFinite(const btTransform& t) {
    const btVector3& o = t.getOrigin();
    // The quaternion is derived from the basis matrix, so a NaN there shows up in its components.
    const btQuaternion q = t.getRotation();
    return std::isfinite(o.x()) && std::isfinite(o.y()) && std::isfinite(o.z()) &&
           std::isfinite(q.x()) && std::isfinite(q.y()) && std::isfinite(q.z()) &&
           std::isfinite(q.w());
}

} // namespace eng::bulletmath
