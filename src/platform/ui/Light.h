#pragma once

#include "platform/core/Component.h"
#include "platform/math/Types.h"

namespace eng {

enum class LightType { Directional, Point, Spot };

// A light source at the object's node, shining along the node's forward (+Z) axis when
// directional or spot. The app lights the scene with it while isActiveAndEnabled(): switching
// a light is setEnabled.
class Light : public Component {
  public:
    LightType type = LightType::Point;
    Vec4 color{1.f}; // RGBA, 0 to 1
    float intensity = 1.f;
    float range = 10.f; // metres; point and spot
    float spotAngle = 30.f; // full cone angle, degrees; spot
    bool castShadows = false;
};

} // namespace eng
