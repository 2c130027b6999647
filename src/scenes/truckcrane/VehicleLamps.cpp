/*
 * Makes each lamp as a single object, a thin lens box that also carries the Light, and returns
 * that light so the caller can keep it and switch it later.
 */
#include "scenes/truckcrane/VehicleLamps.h"

#include "platform/ui/Light.h"
#include "scenes/SceneKit.h"

namespace scenes {

eng::Light& addHeadlight(eng::Engine& engine, eng::GameObject& body, std::string_view name,
                         eng::Vec3 at, const std::shared_ptr<eng::Material>& lens) {
    // The lens is centred on its mounting point: at z 3.63 its 0.05 m depth spans 3.605 to 3.655,
    // just ahead of the truck cab's face at 3.6.
    eng::GameObject& lamp =
        box(engine, name, &body.node(), at, eng::Vec3(0.35f, 0.2f, 0.05f), lens);
    auto& light = lamp.addComponent<eng::Light>();
    light.type = eng::LightType::Spot;
    light.color = eng::Vec4(1.f, 0.97f, 0.85f, 1.f);
    light.intensity = 2.f;
    light.range = 40.f;
    light.spotAngle = 50.f;
    light.setEnabled(false);
    return light;
}

eng::Light& addIndicator(eng::Engine& engine, eng::GameObject& body, std::string_view name,
                         eng::Vec3 at, const std::shared_ptr<eng::Material>& lens) {
    eng::GameObject& lamp =
        box(engine, name, &body.node(), at, eng::Vec3(0.15f, 0.12f, 0.06f), lens);
    auto& light = lamp.addComponent<eng::Light>();
    light.type = eng::LightType::Point;
    light.color = eng::Vec4(1.f, 0.6f, 0.05f, 1.f);
    light.intensity = 1.5f;
    light.range = 4.f;
    // Disables the light component alone; the lamp object stays active.
    light.setEnabled(false);
    return light;
}

} // namespace scenes
