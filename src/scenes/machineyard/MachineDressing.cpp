/*
 * Turns the scene kit's materials and parts into trim for the machines. paint() and lens() adjust
 * a material's surface and glow, piece() places and turns one part, and lampPair() and mudguards()
 * call piece() once per side with materials the caller supplies.
 */
#include "scenes/machineyard/MachineDressing.h"

#include "platform/ui/Material.h"
#include "scenes/SceneKit.h"

#include <string>

namespace scenes::dressing {

using eng::Vec3;
using Shape = eng::Renderer::Shape;

std::shared_ptr<eng::Material> paint(float r, float g, float b) {
    auto look = material(r, g, b);
    look->surface = eng::Material::Surface::PaintedMetal;
    look->shininess = 0.7f;
    return look;
}

std::shared_ptr<eng::Material> lens(eng::Vec4 color, eng::Vec4 glow) {
    auto look = material(color);
    look->emissionColor = glow;
    look->shininess = 1.f;
    look->enableKeyword("_EMISSION");
    return look;
}

eng::GameObject& piece(eng::Engine& engine, std::string_view name, eng::Node& parent, Vec3 at,
                       Shape shape, Vec3 size, const std::shared_ptr<eng::Material>& look,
                       Vec3 eulerDegrees) {
    eng::GameObject& made = part(engine, name, &parent, at, shape, size, look);
    made.node().setLocalEulerAngles(eulerDegrees);
    return made;
}

void restyle(eng::GameObject& part, Shape shape, const std::shared_ptr<eng::Material>& look,
             bool hidden) {
    // An object without a renderer is left as it is. Only the renderer is changed, so a hidden
    // plate keeps its collider.
    auto* renderer = part.getComponent<eng::Renderer>();
    if (renderer == nullptr) {
        return;
    }
    renderer->shape = shape;
    renderer->material = look;
    renderer->setEnabled(!hidden);
}

// `at.x` is half the distance between the lamps. Both sides get the same object names, so a search
// by name cannot tell left from right.
void lampPair(eng::Engine& engine, std::string_view name, eng::Node& parent, Vec3 at, float facingZ,
              const std::shared_ptr<eng::Material>& lens,
              const std::shared_ptr<eng::Material>& housing) {
    const std::string base(name);
    for (float side : {-1.f, 1.f}) {
        const Vec3 place(side * at.x, at.y, at.z);
        piece(engine, base + "Housing", parent, place, Shape::BevelBox, {0.22f, 0.18f, 0.12f},
              housing);
        // The housing reaches 0.06 from its centre and the lens is 0.02 thick, so at 0.065 the
        // lens sinks 0.005 in and stands out 0.015; a `facingZ` of -1 mirrors this to the back.
        piece(engine, base + "Lens", parent, place + Vec3(0.f, 0.f, facingZ * 0.065f), Shape::Box,
              {0.17f, 0.13f, 0.02f}, lens);
    }
}

void mudguards(eng::Engine& engine, eng::Node& parent, Vec3 at, Vec3 size,
               const std::shared_ptr<eng::Material>& look) {
    for (float side : {-1.f, 1.f}) {
        piece(engine, "Mudguard", parent, {side * at.x, at.y, at.z}, Shape::BevelBox, size, look);
    }
}

} // namespace scenes::dressing
