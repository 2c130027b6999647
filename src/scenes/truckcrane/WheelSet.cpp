/*
 * Builds one wheel as two siblings under the body, a collider at the suspension top and a tyre
 * mesh at the resting place, and returns both for a controller to drive.
 */
#include "scenes/truckcrane/WheelSet.h"

#include "platform/physics/WheelCollider.h"
#include "scenes/SceneKit.h"
#include "scenes/truckcrane/TruckCraneDimensions.h"

#include <string>

namespace scenes {

BuiltWheel addWheel(eng::Engine& engine, eng::GameObject& body, std::string_view name,
                    eng::Vec3 mount, const WheelSpec& spec, WheelMeshStyle style,
                    const std::shared_ptr<eng::Material>& tyre) {
    const std::string base(name);
    eng::GameObject& holder = node(engine, base + "Collider", &body.node(), mount);
    auto& wheel = holder.addComponent<eng::WheelCollider>();
    wheel.radius = spec.radius;
    wheel.mass = spec.mass;
    wheel.suspensionDistance = dims::kSuspensionTravel;
    wheel.suspensionSpring.spring = spec.spring;
    wheel.suspensionSpring.damper = spec.damper;
    wheel.suspensionSpring.targetPosition = dims::kSuspensionRest;
    wheel.wheelDampingRate = 1.f;

    // For the truck, 0.3 * (1 - 0.5) = 0.15 m below the mount at -0.3 puts the mesh at -0.45. With
    // a 0.5 m radius the tyre bottom is at -0.95, which matches kTruckRestHeight.
    const eng::Vec3 rest =
        mount - eng::Vec3(0.f, dims::kSuspensionTravel * (1.f - dims::kSuspensionRest), 0.f);
    // The tyre's axis is its local Y, so the width goes in the middle; the 90 degree roll about Z
    // then turns that axis onto the body's X.
    const eng::Vec3 tyreSize(2.f * spec.radius, spec.width, 2.f * spec.radius);
    eng::GameObject* mesh = nullptr;
    if (style == WheelMeshStyle::LaidByController) {
        mesh = &part(engine, base + "Mesh", &body.node(), rest, eng::Renderer::Shape::Tyre,
                     tyreSize, tyre);
        mesh->node().setLocalEulerAngles(eng::Vec3(0.f, 0.f, 90.f));
    } else {
        // An unrolled pivot that the caller gets as the mesh, so turning it leaves the roll on the
        // child intact.
        mesh = &node(engine, base + "Mesh", &body.node(), rest);
        eng::GameObject& laid = part(engine, base + "Tyre", &mesh->node(), eng::Vec3(0.f),
                                     eng::Renderer::Shape::Tyre, tyreSize, tyre);
        laid.node().setLocalEulerAngles(eng::Vec3(0.f, 0.f, 90.f));
    }
    return {&wheel, &mesh->node()};
}

} // namespace scenes
