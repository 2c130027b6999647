/*
 * Keeps a widget's rectangle in step with its node. Anchored position and rotation are read from
 * and written to the node's local pose, with no copy kept here. Corners and hit tests build the
 * rectangle around the pivot in node space, then cross to or from the world through the node.
 */
#include "platform/ui/RectNode.h"

#include "platform/core/Node.h"

namespace eng {

Vec2 RectNode::anchoredPosition() const {
    const Vec3 local = node().localPosition();
    return {local.x, local.y};
}

void RectNode::setAnchoredPosition(Vec2 position) {
    node().setLocalPosition(Vec3(position, node().localPosition().z));
}

float RectNode::rotationZ() const {
    return node().localEulerAngles().z;
}

void RectNode::setRotationZ(float degrees) {
    Vec3 euler = node().localEulerAngles();
    euler.z = degrees;
    node().setLocalEulerAngles(euler);
}

void RectNode::getWorldCorners(std::array<Vec3, 4>& corners) const {
    // The pivot is the node's origin, so a size of 200 by 100 with pivot (0.5, 0) spans x from
    // -100 to 100 and y from 0 to 100.
    const Vec2 low = -pivot * size;
    const Vec2 high = (Vec2(1.f) - pivot) * size;
    const Node& place = node();
    corners[0] = place.transformPoint(Vec3(low.x, low.y, 0.f));
    corners[1] = place.transformPoint(Vec3(low.x, high.y, 0.f));
    corners[2] = place.transformPoint(Vec3(high.x, high.y, 0.f));
    corners[3] = place.transformPoint(Vec3(high.x, low.y, 0.f));
}

Vec2 RectNode::screenCenter() const {
    std::array<Vec3, 4> corners;
    getWorldCorners(corners);
    const Vec3 sum = corners[0] + corners[1] + corners[2] + corners[3];
    return {sum.x * 0.25f, sum.y * 0.25f};
}

bool RectNode::containsScreenPoint(Vec2 point) const {
    // Giving the point the node's own world z puts it in the rectangle's plane, so a turn about Z
    // leaves x and y comparable with the unrotated bounds.
    const Vec3 local = node().inverseTransformPoint(Vec3(point, node().position().z));
    const Vec2 low = -pivot * size;
    const Vec2 high = (Vec2(1.f) - pivot) * size;
    constexpr float kEdge = 1e-3f; // pixels; a point on the edge counts as inside
    return local.x >= low.x - kEdge && local.x <= high.x + kEdge && local.y >= low.y - kEdge &&
           local.y <= high.y + kEdge;
}

} // namespace eng
