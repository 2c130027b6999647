#pragma once

#include "platform/math/Types.h"

// Dimensions of the truck-crane level's machines, in metres, in each vehicle's own frame
// (x right, y up, z forward; the origin is the body node). The builders and the default
// layout share them so that placements around the crane's slewing axis stay true.
namespace scenes::dims {

// Wheels rest with their suspension at half travel, so a body node rests at
// wheel radius + travel / 2 - mount height above the ground.
inline constexpr float kSuspensionTravel = 0.3f;
inline constexpr float kSuspensionRest = 0.5f; // target position along the travel

// Crane vehicle: 15 t carrier, 2.5 m wide, 10 m long, six wheels.
inline constexpr float kCraneWheelRadius = 0.55f;
inline constexpr float kCraneMountY = -0.4f;
inline constexpr float kCraneRestHeight =
    kCraneWheelRadius + kSuspensionTravel * (1.f - kSuspensionRest) - kCraneMountY;
// The slewing cabin turns about this point (on the chassis top, over the rear axles).
inline constexpr eng::Vec3 kSlewAxis{0.f, 0.6f, -3.f};

// Truck: 8 t tractor, 2.4 m wide, 7.6 m long, six wheels.
inline constexpr float kTruckWheelRadius = 0.5f;
inline constexpr float kTruckMountY = -0.3f;
inline constexpr float kTruckRestHeight =
    kTruckWheelRadius + kSuspensionTravel * (1.f - kSuspensionRest) - kTruckMountY;
// Top of the fifth-wheel plate, where the trailer's king pin couples.
inline constexpr eng::Vec3 kTruckCoupling{0.f, 0.35f, -1.9f};

// Trailer: its node sits this high over the king pin, which is the trailer's local origin
// level with the deck's underside.
inline constexpr float kTrailerPinBelowNode = 0.15f;

} // namespace scenes::dims

// Crane motions shared by the crane and its instrument panel.
namespace scenes::dims {

inline constexpr float kSlewSpeed = 15.f; // degrees per second
inline constexpr float kLuffSpeed = 8.f; // degrees per second
inline constexpr float kBoomMinAngle = 2.f; // degrees above horizontal
inline constexpr float kBoomMaxAngle = 75.f;
inline constexpr float kBoomStartAngle = 4.f;
inline constexpr float kSectionTravel = 3.f; // m each of the four sections slides out
inline constexpr float kSectionSpeed = 0.75f; // m/s, all sections at once
inline constexpr float kRopeSpeed = 1.f; // m/s

} // namespace scenes::dims
