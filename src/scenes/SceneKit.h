#pragma once

#include "platform/core/Engine.h"
#include "platform/ui/Material.h"
#include "platform/ui/Renderer.h"

#include <memory>
#include <string_view>

namespace eng {
class BoxCollider;
class RigidBody;
} // namespace eng

namespace scenes {

// Small helpers the scene builders share: coloured materials, visible parts with a simple
// shape, and colliders. Sizes in metres, positions local to the parent.
std::shared_ptr<eng::Material> material(eng::Vec4 color);
std::shared_ptr<eng::Material> material(float r, float g, float b);

// An object under `parent` (a root when null) at a local position.
eng::GameObject& node(eng::Engine& engine, std::string_view name, eng::Node* parent,
                      eng::Vec3 localPosition = eng::Vec3(0.f));

// A visible part: a node with a renderer of `shape` and `size`.
eng::GameObject& part(eng::Engine& engine, std::string_view name, eng::Node* parent,
                      eng::Vec3 localPosition, eng::Renderer::Shape shape, eng::Vec3 size,
                      std::shared_ptr<eng::Material> look);
eng::GameObject& box(eng::Engine& engine, std::string_view name, eng::Node* parent,
                     eng::Vec3 localPosition, eng::Vec3 size, std::shared_ptr<eng::Material> look);

// Draws the object's renderer as `shape` instead (its size, material and colliders stay).
eng::GameObject& shaped(eng::GameObject& object, eng::Renderer::Shape shape);

// A box collider of `size` around `center` on the object.
eng::BoxCollider& boxCollider(eng::GameObject& object, eng::Vec3 size,
                              eng::Vec3 center = eng::Vec3(0.f), bool trigger = false);

// A rigid body of `mass` kg.
eng::RigidBody& body(eng::GameObject& object, float mass, bool kinematic = false);

} // namespace scenes
