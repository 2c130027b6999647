#include "scenes/machineyard/Ram.h"

#include "platform/math/Rotation.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

// A cylinder of `length` along the node's forward axis, starting at the node.
void half(eng::Engine& engine, const std::string& name, eng::Node& at, float length, float diameter,
          const std::shared_ptr<eng::Material>& look) {
    eng::GameObject& made =
        part(engine, name, &at, eng::Vec3(0.f, 0.f, length / 2.f), eng::Renderer::Shape::Cylinder,
             eng::Vec3(diameter, length, diameter), look);
    made.node().setLocalEulerAngles(eng::Vec3(90.f, 0.f, 0.f));
}

} // namespace

Ram addRam(eng::Engine& engine, const std::string& name, eng::Node& parentA, eng::Vec3 atA,
           eng::Node& parentB, eng::Vec3 atB, float length, float radius,
           const std::shared_ptr<eng::Material>& barrel,
           const std::shared_ptr<eng::Material>& rod) {
    eng::Node& first = node(engine, name + "Barrel", &parentA, atA).node();
    eng::Node& second = node(engine, name + "Rod", &parentB, atB).node();
    half(engine, name + "BarrelMesh", first, length, 2.f * radius, barrel);
    half(engine, name + "RodMesh", second, length, radius, rod);
    // Aimed at each other from the start, as the ram components keep them.
    first.lookAt(second.position(), first.up());
    second.lookAt(first.position(), second.up());
    return {&first, &second};
}

} // namespace scenes
