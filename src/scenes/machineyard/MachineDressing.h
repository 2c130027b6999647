#pragma once

#include "platform/core/Engine.h"
#include "platform/ui/Renderer.h"

#include <memory>
#include <string_view>

namespace eng {
class Material;
}

namespace scenes {

// Looks and purely visual parts the yard machines share (no colliders). Metres, degrees,
// positions local to the parent.
namespace dressing {

// Painted sheet metal of colour (r, g, b), with highlights.
std::shared_ptr<eng::Material> paint(float r, float g, float b);
// A lamp lens that glows in `glow` ("_EMISSION").
std::shared_ptr<eng::Material> lens(eng::Vec4 color, eng::Vec4 glow);

// A visible part of `shape` turned by `eulerDegrees` (x, y, z) in its parent.
eng::GameObject& piece(eng::Engine& engine, std::string_view name, eng::Node& parent, eng::Vec3 at,
                       eng::Renderer::Shape shape, eng::Vec3 size,
                       const std::shared_ptr<eng::Material>& look,
                       eng::Vec3 eulerDegrees = eng::Vec3(0.f));

// Draws `part` (a collider plate, say) as `shape`; with `hidden`, draws nothing of it, for a
// plate that a visual shell covers.
void restyle(eng::GameObject& part, eng::Renderer::Shape shape,
             const std::shared_ptr<eng::Material>& look, bool hidden = false);

// A lamp pair at (+-x, y, z): housings with glowing lenses facing `facingZ` (+1 forward, -1
// back).
void lampPair(eng::Engine& engine, std::string_view name, eng::Node& parent, eng::Vec3 at,
              float facingZ, const std::shared_ptr<eng::Material>& lens,
              const std::shared_ptr<eng::Material>& housing);

// Mudguards over a wheel pair at (+-x, y, z) of `size`.
void mudguards(eng::Engine& engine, eng::Node& parent, eng::Vec3 at, eng::Vec3 size,
               const std::shared_ptr<eng::Material>& look);

} // namespace dressing

} // namespace scenes
