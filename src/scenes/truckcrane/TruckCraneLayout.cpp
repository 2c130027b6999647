/*
 * Builds the default layout as a plain value: zones and crates are computed from the crane's
 * position through one polar helper, so moving the crane carries them along, while the truck keeps
 * its own fixed point.
 */
#include "scenes/truckcrane/TruckCraneLayout.h"

#include "scenes/truckcrane/TruckCraneDimensions.h"

#include <cmath>
#include <numbers>

namespace scenes {

namespace {

using Kind = TruckCraneLayout::ZonePlacement::Kind;

// A ground point `radius` m from the crane's slewing axis, `degrees` from +Z towards +X.
eng::Vec3 aroundSlewAxis(eng::Vec3 cranePosition, float degrees, float radius) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.f;
    // Only the crane's position enters here, not its heading, so the axis is right for a crane
    // facing +Z. The axis height is dropped to keep the points at ground level.
    const eng::Vec3 axis = cranePosition + eng::Vec3(dims::kSlewAxis.x, 0.f, dims::kSlewAxis.z);
    return axis + eng::Vec3(std::sin(radians), 0.f, std::cos(radians)) * radius;
}

} // namespace

TruckCraneLayout defaultTruckCraneLayout() {
    TruckCraneLayout layout;
    layout.crane.position = eng::Vec3(0.f);
    layout.truck.position = eng::Vec3(-30.f, 0.f, -20.f);
    layout.trailerGap = 3.f;
    layout.startView = {205.f, 28.f, 20.f};

    const eng::Vec3 crane = layout.crane.position;
    constexpr float kRadius = 10.f;
    layout.zones = {
        {"DeliveryZone", Kind::Kargo, aroundSlewAxis(crane, 90.f, kRadius), {5.f, 2.5f, 8.f}, 3},
        {"CargoZone", Kind::Cargo, aroundSlewAxis(crane, 180.f, kRadius), {5.f, 2.5f, 5.f}, 3},
    };
    // With the axis at (0, 0, -3), 270 degrees gives (-10, 0, -3) and 225 degrees gives about
    // (-7.07, 0, -10.07).
    layout.cargo = {
        {"Crate1", "Cargo", aroundSlewAxis(crane, 270.f, kRadius), {1.6f, 1.f, 1.2f}, 500.f, 0.f},
        {"Crate2",
         "kargoyoket",
         aroundSlewAxis(crane, 225.f, kRadius),
         {1.4f, 1.2f, 1.4f},
         700.f,
         45.f},
        {"Crate3",
         "kargo2",
         aroundSlewAxis(crane, 315.f, kRadius),
         {1.2f, 0.9f, 1.2f},
         400.f,
         -45.f},
    };
    return layout;
}

} // namespace scenes
