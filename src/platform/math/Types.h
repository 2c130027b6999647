#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

// Engine vector and rotation types. World axes: Y up, +Z forward, +X right (left-handed);
// rotation matrices are the usual right-handed ones, so GLM's formulas apply unchanged.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// The rotation that leaves every direction unchanged.
inline Quat identityRotation() {
    return Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

} // namespace eng
