#pragma once

#include "platform/math/Types.h"

#include <memory>
#include <string_view>

namespace eng {
class Engine;
class GameObject;
class Light;
class Material;
} // namespace eng

namespace scenes {

// A headlight: a lens drawn with `lens` (the vehicle's headlight material) and a spot light
// shining forward, off at start. `at` is in the body's frame.
eng::Light& addHeadlight(eng::Engine& engine, eng::GameObject& body, std::string_view name,
                         eng::Vec3 at, const std::shared_ptr<eng::Material>& lens);

// A turn indicator: an amber lens and a small point light, off at start.
eng::Light& addIndicator(eng::Engine& engine, eng::GameObject& body, std::string_view name,
                         eng::Vec3 at, const std::shared_ptr<eng::Material>& lens);

} // namespace scenes
