#pragma once

#include "platform/core/Component.h"
#include "platform/math/Types.h"

#include <array>

namespace eng {

// The rectangle of a widget on a screen-space canvas. Its place is the object's node: the
// node's world position x, y is the pivot point in screen pixels (origin bottom left, y up),
// and the node's rotation about Z turns the rectangle about the pivot (positive degrees turn
// counter-clockwise on screen). The anchored position is the node's local x, y: the pivot's
// offset from the parent's pivot.
class RectNode : public Component {
  public:
    Vec2 size{100.f}; // width and height, pixels (before the node's scale)
    Vec2 pivot{0.5f}; // the node's point within the rectangle, (0, 0) bottom left, (1, 1) top right

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position); // keeps the node's local z
    float rotationZ() const; // local rotation about Z, degrees in [0, 360)
    void setRotationZ(float degrees);

    // Screen-pixel corners in the order bottom left, top left, top right, bottom right (of the
    // unrotated rectangle), through the node's full world pose and scale.
    void getWorldCorners(std::array<Vec3, 4>& corners) const;
    Vec2 screenCenter() const; // the mean of the four corners
    // Inside or on the edge of the rectangle; for widgets turned only about Z.
    bool containsScreenPoint(Vec2 point) const;
};

} // namespace eng
