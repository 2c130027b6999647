#pragma once

#include "platform/core/Component.h"
#include "platform/math/Types.h"

#include <memory>
#include <span>
#include <vector>

namespace eng {

class Material;

// A polyline through its positions, drawn while isActiveAndEnabled(). Positions are world
// coordinates when useWorldSpace, else local to the object's node. The width runs linearly
// from startWidth at the first point to endWidth at the last, times widthMultiplier (metres).
// Shrinking the position count keeps the storage, so lines whose count is set every frame
// allocate only when they first grow. An index outside [0, positionCount) is bad data: it is
// ignored, and the first such use logs one line per renderer.
class LineRenderer : public Component {
  public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1.f;
    std::shared_ptr<Material> material;
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void setPositionCount(int count); // new points start at the origin; negative counts as 0
    void setPosition(int index, Vec3 position);
    Vec3 getPosition(int index) const; // the origin for a bad index
    std::span<const Vec3> positions() const { return positions_; }

  private:
    bool checkIndex(int index) const;

    std::vector<Vec3> positions_;
    mutable bool reportedBadIndex_ = false;
};

} // namespace eng
