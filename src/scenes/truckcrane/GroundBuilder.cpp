#include "platform/ui/Light.h"
#include "scenes/SceneKit.h"
#include "scenes/truckcrane/LevelParts.h"
#include "scenes/truckcrane/TruckCraneBuilders.h"

namespace scenes {

namespace {
constexpr float kGroundSize = 400.f; // m, square
constexpr float kGroundThickness = 1.f;
} // namespace

void buildGround(LevelParts& parts) {
    const eng::Vec3 size(kGroundSize, kGroundThickness, kGroundSize);
    eng::GameObject& ground =
        box(parts.engine, "Ground", nullptr, eng::Vec3(0.f, -kGroundThickness / 2.f, 0.f), size,
            parts.looks.ground);
    boxCollider(ground, size);

    eng::GameObject& sun = node(parts.engine, "Sun", nullptr, eng::Vec3(0.f, 50.f, 0.f));
    sun.node().setEulerAngles(eng::Vec3(50.f, 30.f, 0.f));
    auto& light = sun.addComponent<eng::Light>();
    light.type = eng::LightType::Directional;
    light.color = eng::Vec4(1.f, 0.97f, 0.9f, 1.f);
    light.intensity = 1.f;
    light.castShadows = true;
}

} // namespace scenes
