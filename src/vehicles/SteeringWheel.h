#pragma once

#include "platform/core/Component.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Ref.h"
#include "platform/math/Types.h"

namespace eng {
class Graphic;
class RectNode;
} // namespace eng

namespace game {

// The on-screen steering wheel, turned by dragging a pointer round its centre. It sits on the
// car's object (NewCarController reads it there) and listens to pointer events of the wheel
// image UI_Element through that image's EventTrigger (added when missing). Drags more than
// 20 pixels from the centre turn the wheel by the change of the pointer's angle from the
// screen's up direction; released, it returns to 0 at wheelReleasedSpeed. The image turns to
// show the wheel angle. Angles in degrees, positive clockwise; positions in screen pixels.
class SteeringWheel : public eng::Component {
  public:
    eng::Ref<eng::Graphic> UI_Element; // the wheel image; its rectangle is the widget's area
    eng::Ref<eng::RectNode> rectT; // the image's rectangle, set at first run
    eng::Vec2 centerPoint{0.f}; // the widget's centre, computed at first run
    float maximumSteeringAngle = 200.f; // largest wheel angle either way
    float wheelReleasedSpeed = 200.f; // return speed after release, degrees per second
    float wheelAngle = 0.f; // in [-maximumSteeringAngle, maximumSteeringAngle]
    float wheelPrevAngle = 0.f; // pointer angle at the last press or drag event
    bool wheelBeingHeld = false;

    // wheelAngle / maximumSteeringAngle, -1 to 1.
    float GetClampedValue() const;
    float GetAngle() const { return wheelAngle; }

    void PressEvent(const eng::PointerEvent& pointer);
    void DragEvent(const eng::PointerEvent& pointer);
    void ReleaseEvent(const eng::PointerEvent& pointer);

    void onFirstRun() override;
    void onFrame() override;

  private:
    // Unsigned angle between the screen's up direction and (position - centerPoint), 0 to 180.
    float pointerAngle(eng::Vec2 position) const;
};

} // namespace game
