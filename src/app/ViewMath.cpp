#include "app/ViewMath.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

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

PixelRect directionWindow(const eng::Mat4& viewProjection, eng::Vec3 eye, eng::Vec3 direction,
                          float radians, int width, int height) {
    const eng::Vec3 axis = glm::normalize(direction);
    // Off screen when the whole cone lies outside one of the view's side planes: the angle
    // from the plane's inward normal to the axis is more than a right angle plus the cone's.
    const auto row = [&](int i) {
        return eng::Vec3(viewProjection[0][i], viewProjection[1][i], viewProjection[2][i]);
    };
    for (const eng::Vec3 plane :
         {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1)}) {
        if (glm::dot(glm::normalize(plane), axis) < -std::sin(radians)) {
            return {};
        }
    }
    // The cone's rim bounds what it covers on screen while all of it is ahead of the camera.
    const eng::Vec3 side = glm::normalize(glm::cross(
        axis, std::abs(axis.y) < 0.9f ? eng::Vec3(0.f, 1.f, 0.f) : eng::Vec3(1.f, 0.f, 0.f)));
    const eng::Vec3 other = glm::cross(axis, side);
    constexpr int kRimPoints = 24;
    eng::Vec2 low(1.f);
    eng::Vec2 high(-1.f);
    for (int i = 0; i < kRimPoints; ++i) {
        const float around = 2.f * glm::pi<float>() * static_cast<float>(i) / kRimPoints;
        const eng::Vec3 rim =
            std::cos(radians) * axis +
            std::sin(radians) * (std::cos(around) * side + std::sin(around) * other);
        const eng::Vec4 clip = viewProjection * eng::Vec4(eye + rim, 1.f);
        if (clip.w <= 1e-6f) {
            return {0, 0, width, height};
        }
        const eng::Vec2 ndc = eng::Vec2(clip) / clip.w;
        low = glm::min(low, ndc);
        high = glm::max(high, ndc);
    }
    low = glm::max(low, eng::Vec2(-1.f));
    high = glm::min(high, eng::Vec2(1.f));
    if (low.x >= high.x || low.y >= high.y) {
        return {};
    }
    const eng::Vec2 size(static_cast<float>(width), static_cast<float>(height));
    const glm::ivec2 from(glm::floor((0.5f * low + 0.5f) * size));
    const glm::ivec2 to(glm::ceil((0.5f * high + 0.5f) * size));
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

} // namespace app
