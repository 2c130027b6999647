#pragma once

#include "platform/math/Types.h"

#include <memory>
#include <string_view>

namespace eng {
class Engine;
class GameObject;
class Material;
class Node;
class WheelCollider;
} // namespace eng

namespace scenes {

// One road wheel of a vehicle body: its suspension and tyre.
struct WheelSpec {
    float radius = 0.5f; // m
    float width = 0.4f; // m
    float mass = 80.f; // kg, for the spin inertia
    float spring = 150000.f; // N/m
    float damper = 15000.f; // N s/m
};

struct BuiltWheel {
    eng::WheelCollider* collider = nullptr;
    eng::Node* mesh = nullptr;
};

// How the wheel's mesh is drawn. The wheeled controllers turn the mesh node itself with a
// 90 degree roll that lays its cylinder on its side; the trailer turns the mesh node without
// that roll, so its cylinder sits on a child laid on its side.
enum class WheelMeshStyle { LaidByController, LaidByChild };

// A wheel collider on a mount under `body` at `mount` (body frame, the suspension top) and a
// tyre mesh under `body` at the wheel's resting place, half the travel below the mount.
BuiltWheel addWheel(eng::Engine& engine, eng::GameObject& body, std::string_view name,
                    eng::Vec3 mount, const WheelSpec& spec, WheelMeshStyle style,
                    const std::shared_ptr<eng::Material>& tyre);

} // namespace scenes
