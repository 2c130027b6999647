#pragma once

#include "platform/physics/Collider.h"

namespace eng {

// A sphere of `radius` (m) around `center`; the largest scale axis scales the radius.
class SphereCollider final : public Collider {
  public:
    float radius = 0.5f;

  protected:
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;
    Vec4 sizeKey() const override { return Vec4(radius, 0.f, 0.f, 0.f); }
    float volume(Vec3 scale) const override;
};

} // namespace eng
