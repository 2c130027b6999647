#pragma once

#include "platform/physics/Collider.h"

namespace eng {

// A box of `size` (full edge lengths, m, local axes) around `center`.
class BoxCollider final : public Collider {
  public:
    Vec3 size{1.f};

  protected:
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;
    Vec4 sizeKey() const override { return Vec4(size, 0.f); }
    float volume(Vec3 scale) const override;
};

} // namespace eng
