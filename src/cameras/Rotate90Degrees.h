#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Types.h"

namespace eng {
class GameObject;
class Node;
} // namespace eng

namespace game {

// A follow camera turned by quarter turns: a horizontal swipe on the component's widget (a
// screen-wide panel that receives drags) or Q / E turn the pivot `targetObject` by 90 degrees
// about the world vertical, rotationAmount degrees per frame (so the turn is counted in
// frames, not time), and after every frame `_camera` glides after the pivot's heading at
// `height` above it and `distance` behind it. Q and E are taken only while no turn runs;
// swipes at any time: a left swipe adds a quarter turn one way to what remains, a right (or
// motionless) swipe replaces what remains with a quarter turn the other way. Metres, degrees,
// seconds.
class Rotate90Degrees : public eng::Component {
  public:
    float distance = 20.f; // wanted horizontal distance behind the pivot
    float height = 5.f; // wanted height above the pivot
    float heightDamping = 2.f; // per second
    float lookAtHeight = 0.f; // above the pivot
    float rotationSnapTime = 0.3f; // smoothing time of the heading
    float distanceSnapTime = 0.f; // smoothing time of the distance

  private:
    eng::Vec3 lookAtVector{0.f};
    float usedDistance = 0.f;
    float wantedRotationAngle = 0.f;
    float wantedHeight = 0.f;
    float currentRotationAngle = 0.f;
    float currentHeight = 0.f;
    eng::Vec3 wantedPosition{0.f};
    float yVelocity = 0.f;
    float zVelocity = 0.f;

  public:
    eng::Ref<eng::Node> targetObject; // the pivot that is turned and followed
    eng::Ref<eng::GameObject> _camera; // the camera that is moved

  private:
    float targetAngle = 0.f; // what remains of the turn; positive turns by -rotationAmount
    bool _swipe = false; // a turn is in progress

  public:
    float rotationAmount = 1.f; // degrees per frame

    void onCreate() override;
    void onBeginDrag(const eng::PointerEvent& event) override;
    void onDrag(const eng::PointerEvent& event) override;
    void onFrame() override;
    void onAfterFrame() override;
};

} // namespace game
