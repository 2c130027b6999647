#include "app/ViewMath.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace app {

eng::Mat4 viewMatrix(eng::Vec3 cameraPosition, eng::Quat cameraRotation) {
    const eng::Mat4 cameraToWorld =
        glm::translate(eng::Mat4(1.f), cameraPosition) * glm::mat4_cast(cameraRotation);
    return glm::scale(eng::Mat4(1.f), eng::Vec3(1.f, 1.f, -1.f)) * glm::inverse(cameraToWorld);
}

eng::Mat4 projectionMatrix(float fieldOfViewDegrees, float aspect, float nearClip, float farClip) {
    const float fov = std::clamp(fieldOfViewDegrees, 1.f, 179.f);
    const float nearPlane = std::max(nearClip, 1e-4f);
    const float farPlane = std::max(farClip, nearPlane * 1.001f);
    return glm::perspective(glm::radians(fov), std::max(aspect, 1e-4f), nearPlane, farPlane);
}

} // namespace app
