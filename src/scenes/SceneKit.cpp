/*
 * Builds scene objects in layers: a node is a named object at a local position, a part is a node
 * with a renderer, and a box is a part with its shape fixed. Colliders and rigid bodies are
 * separate steps, so a part made here is only visible until a caller adds them. The functions
 * return references to what they made, which lets callers adjust it or nest the calls.
 */
#include "scenes/SceneKit.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace scenes {

// Makes a new material on every call. Parts given the same pointer share it, so a later change to
// its colour or shininess shows on all of them.
std::shared_ptr<eng::Material> material(eng::Vec4 color) {
    auto look = std::make_shared<eng::Material>();
    look->color = color;
    return look;
}

std::shared_ptr<eng::Material> material(float r, float g, float b) {
    return material(eng::Vec4(r, g, b, 1.f));
}

eng::GameObject& node(eng::Engine& engine, std::string_view name, eng::Node* parent,
                      eng::Vec3 localPosition) {
    eng::GameObject& object = engine.createObject(name, parent);
    object.node().setLocalPosition(localPosition);
    return object;
}

eng::GameObject& part(eng::Engine& engine, std::string_view name, eng::Node* parent,
                      eng::Vec3 localPosition, eng::Renderer::Shape shape, eng::Vec3 size,
                      std::shared_ptr<eng::Material> look) {
    eng::GameObject& object = node(engine, name, parent, localPosition);
    auto& renderer = object.addComponent<eng::Renderer>();
    renderer.shape = shape;
    renderer.size = size;
    renderer.material = std::move(look);
    return object;
}

eng::GameObject& box(eng::Engine& engine, std::string_view name, eng::Node* parent,
                     eng::Vec3 localPosition, eng::Vec3 size, std::shared_ptr<eng::Material> look) {
    return part(engine, name, parent, localPosition, eng::Renderer::Shape::Box, size,
                std::move(look));
}

// Returns the same object so it can wrap the call that creates a part. An object without a
// renderer passes through unchanged.
eng::GameObject& shaped(eng::GameObject& object, eng::Renderer::Shape shape) {
    if (auto* renderer = object.getComponent<eng::Renderer>()) {
        renderer->shape = shape;
    }
    return object;
}

eng::BoxCollider& boxCollider(eng::GameObject& object, eng::Vec3 size, eng::Vec3 center,
                              bool trigger) {
    auto& collider = object.addComponent<eng::BoxCollider>();
    collider.size = size;
    collider.center = center;
    collider.isTrigger = trigger;
    return collider;
}

eng::RigidBody& body(eng::GameObject& object, float mass, bool kinematic) {
    auto& rigidBody = object.addComponent<eng::RigidBody>();
    rigidBody.mass = mass;
    // When the flag is false, the component's own default is left alone.
    if (kinematic) {
        rigidBody.setKinematic(true);
    }
    return rigidBody;
}

} // namespace scenes
