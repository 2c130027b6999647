#pragma once

#include "platform/physics/Collider.h"

namespace eng {

// A capsule around `center` along local axis `direction` (0 X, 1 Y, 2 Z): `height` (m) is
// the full length tip to tip, at least 2 x radius (a shorter one is a sphere).
class CapsuleCollider final : public Collider {
  public:
    float radius = 0.5f;
    float height = 2.f;
    int direction = 1;

  protected:
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;
    Vec4 sizeKey() const override {
        return Vec4(radius, height, static_cast<float>(direction), 0.f);
    }
    float volume(Vec3 scale) const override;
};

} // namespace eng
