#pragma once

#include "platform/core/Component.h"
#include "platform/math/Types.h"

#include <memory>

namespace eng {

class Material;

// A solid shape drawn at the object's node (its world pose and scale). The app draws it while
// isActiveAndEnabled(); a null material draws the app's default surface.
class Renderer : public Component {
  public:
    enum class Shape { Box, Cylinder, Sphere, Plane, Capsule };

    Shape shape = Shape::Box;
    // Local dimensions in metres: box edges; cylinder and capsule diameter (x, z) and height
    // (y); sphere diameter (x); plane width (x) and depth (z).
    Vec3 size{1.f};
    std::shared_ptr<Material> material;
    bool castShadows = true;
    bool receiveShadows = true;
};

} // namespace eng
