#include "platform/math/Rotation.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kTinyLengthSquared = 1e-12f;
constexpr float kHalfRootTwo = 0.707106769f; // cos 45 degrees

float wrapDegrees360(double degrees) {
    auto wrapped = static_cast<float>(std::fmod(degrees, 360.0));
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

} // namespace

Quat fromEuler(Vec3 degrees) {
    // qy * qx * qz multiplied out, from the half-angle cosines and sines (an angle of 0 or a
    // quarter turn, the usual cases for one axis or two, costs no trigonometry; the quarter
    // turn's values are the ones cos and sin give for it, to the last bit).
    const auto half = [](float angle, float& cosine, float& sine) {
        if (angle == 0.0f) {
            cosine = 1.0f;
            sine = 0.0f;
        } else if (angle == 90.0f || angle == -90.0f) {
            cosine = kHalfRootTwo;
            sine = angle > 0.0f ? kHalfRootTwo : -kHalfRootTwo;
        } else {
            cosine = std::cos(glm::radians(angle) * 0.5f);
            sine = std::sin(glm::radians(angle) * 0.5f);
        }
    };
    float cx, sx, cy, sy, cz, sz;
    half(degrees.x, cx, sx);
    half(degrees.y, cy, sy);
    half(degrees.z, cz, sz);
    return Quat(cy * cx * cz + sy * sx * sz, cy * sx * cz + sy * cx * sz,
                sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz);
}

Vec3 toEuler(Quat q) {
    // R = Ry(y) Rx(x) Rz(z) gives R12 = -sin x, (R02, R22) = cos x (sin y, cos y),
    // (R10, R11) = cos x (sin z, cos z). Worked in double: the split is ill-conditioned near lock.
    const glm::dquat dq = glm::normalize(glm::dquat(q.w, q.x, q.y, q.z));
    const glm::dmat3 m = glm::mat3_cast(dq); // m[column][row]
    const double r02 = m[2][0], r12 = m[2][1], r22 = m[2][2];
    const double r00 = m[0][0], r01 = m[1][0], r10 = m[0][1], r11 = m[1][1];

    const double cosX = std::sqrt(r10 * r10 + r11 * r11);
    const double x = std::atan2(-r12, cosX);
    double y = 0.0;
    double z = 0.0;
    if (cosX > 1e-7) {
        y = std::atan2(r02, r22);
        z = std::atan2(r10, r11);
    } else {
        // Gimbal lock: with y = 0 the top-left block is Rz(z).
        z = std::atan2(-r01, r00);
    }
    return Vec3(wrapDegrees360(glm::degrees(x)), wrapDegrees360(glm::degrees(y)),
                wrapDegrees360(glm::degrees(z)));
}

Quat angleAxis(float degrees, Vec3 axis) {
    if (glm::dot(axis, axis) < kTinyLengthSquared) {
        return identityRotation();
    }
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    if (glm::dot(forward, forward) < kTinyLengthSquared) {
        return identityRotation();
    }
    const Vec3 z = glm::normalize(forward);
    const Vec3 x = glm::cross(up, z);
    if (glm::dot(x, x) < kTinyLengthSquared * glm::max(1.0f, glm::dot(up, up))) {
        return fromToRotation(Vec3(0.0f, 0.0f, 1.0f), z);
    }
    const Vec3 xn = glm::normalize(x);
    const Vec3 y = glm::cross(z, xn);
    return glm::normalize(glm::quat_cast(glm::mat3(xn, y, z)));
}

Quat blendRotation(Quat a, Quat b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (glm::dot(a, b) < 0.0f) {
        b = -b;
    }
    return glm::normalize(a * (1.0f - t) + b * t);
}

Quat slerpRotation(Quat a, Quat b, float t) {
    return glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

float angleBetween(Quat a, Quat b) {
    const Quat d = glm::conjugate(glm::normalize(a)) * glm::normalize(b);
    const float sinHalf = glm::length(Vec3(d.x, d.y, d.z));
    return glm::degrees(2.0f * std::atan2(sinHalf, std::abs(d.w)));
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    if (angle <= maxDegrees) {
        return to;
    }
    return slerpRotation(from, to, maxDegrees / angle);
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    if (glm::dot(from, from) < kTinyLengthSquared || glm::dot(to, to) < kTinyLengthSquared) {
        return identityRotation();
    }
    const Vec3 f = glm::normalize(from);
    const Vec3 t = glm::normalize(to);
    const float c = glm::dot(f, t);
    if (c < -1.0f + 1e-6f) {
        Vec3 axis = glm::cross(Vec3(1.0f, 0.0f, 0.0f), f);
        if (glm::dot(axis, axis) < 1e-6f) {
            axis = glm::cross(Vec3(0.0f, 1.0f, 0.0f), f);
        }
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    // Half-angle form: q = (1 + c, f x t) normalised.
    const Vec3 axis = glm::cross(f, t);
    return glm::normalize(Quat(1.0f + c, axis.x, axis.y, axis.z));
}

Vec3 rotatePointAround(Vec3 point, Vec3 pivot, Vec3 axis, float degrees) {
    return pivot + angleAxis(degrees, axis) * (point - pivot);
}

} // namespace eng
