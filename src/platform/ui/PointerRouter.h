#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Types.h"

#include <vector>

namespace eng {

class Engine;

// Turns the primary pointer (the left mouse button) into widget events, once per frame before
// the frame runs, so that a flag set by a press is seen by that frame's handlers.
//   button goes down over a widget: Down to its receiver (a Button presses);
//   moves while held: BeginDrag once past kDragThreshold, then Drag on every move; a slider
//     under the press follows the pointer along its rectangle;
//   leaves a held Button's rectangle: the button is released at once;
//   button goes up: Up to the receiver that got Down (also when the pointer is elsewhere),
//     EndDrag after a drag, then Click when the pointer is over that receiver again.
// Positions are canvas pixels (see CanvasMapping). Main thread only; allocates only while the
// scene grows.
class PointerRouter {
  public:
    static constexpr float kDragThreshold = 5.f; // canvas pixels

    // `canvasPoint`: the pointer now; `held`: the primary button is down now.
    void update(Engine& engine, Vec2 canvasPoint, bool held);
    // Ends a gesture in progress as if the button went up away from every widget (for a pause
    // overlay or a locked cursor): Up and EndDrag, no Click.
    void cancel();
    // The object that received Down of the gesture in progress, or null.
    GameObject* pressedObject() const { return pressed_.get(); }

  private:
    void begin(Engine& engine, Vec2 point);
    void move(Vec2 point);
    void end(Engine& engine, Vec2 point);
    void followSlider(Vec2 point);

    std::vector<GameObject*> objects_;
    Ref<GameObject> pressed_;
    Vec2 pressPosition_{0.f};
    Vec2 lastPosition_{0.f};
    bool held_ = false;
    bool dragging_ = false;
};

} // namespace eng
