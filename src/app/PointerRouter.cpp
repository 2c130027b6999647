/*
 * Turns a polled pointer position and held state into the press, drag and click events of one
 * widget at a time. update() compares the new held state with the last one and calls begin(),
 * move() or end(). The widget picked at the press stays the target until release, wherever the
 * pointer goes. A handler may call cancel(), which empties pressed_, so pressed_ is tested again
 * after a delivery before it is used.
 */
#include "app/PointerRouter.h"

#include "app/SceneObjects.h"
#include "app/WidgetPicking.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerDelivery.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/Slider.h"

#include <array>

namespace app {

namespace {

eng::PointerEvent makeEvent(eng::Vec2 position, eng::Vec2 pressPosition, eng::Vec2 delta) {
    eng::PointerEvent event;
    event.position = position;
    event.pressPosition = pressPosition;
    event.delta = delta;
    return event;
}

} // namespace

void PointerRouter::update(eng::Engine& engine, eng::Vec2 canvasPoint, bool held) {
    if (held && !held_) {
        begin(engine, canvasPoint);
    } else if (held && held_) {
        move(canvasPoint);
    } else if (!held && held_) {
        end(engine, canvasPoint);
    }
    // Stored after the handlers have run. If one of them cancelled the press while the pointer is
    // still held, the rest of that hold finds no target and does nothing.
    held_ = held;
}

// Ends the press with Up, and EndDrag if a drag had begun, but no Click. held_ is cleared before
// the deliveries so that a nested cancel() does not send them twice.
void PointerRouter::cancel() {
    if (held_) {
        held_ = false;
        if (eng::GameObject* target = pressed_.get()) {
            const auto event = makeEvent(lastPosition_, pressPosition_, eng::Vec2(0.f));
            eng::deliverPointer(*target, eng::PointerPhase::Up, event);
            if (dragging_ && pressed_) {
                eng::deliverPointer(*pressed_, eng::PointerPhase::EndDrag, event);
            }
        }
    }
    pressed_ = nullptr;
    dragging_ = false;
}

void PointerRouter::begin(eng::Engine& engine, eng::Vec2 point) {
    pressPosition_ = point;
    lastPosition_ = point;
    dragging_ = false;
    collectSceneObjects(engine, objects_);
    eng::GameObject* hit = pickWidget(objects_, point);
    // The receiver, not the picked object, is kept, so end() can match a release over another part
    // of the same widget.
    pressed_ = hit != nullptr ? &pointerReceiver(*hit) : nullptr;
    if (pressed_) {
        eng::deliverPointer(*pressed_, eng::PointerPhase::Down,
                            makeEvent(point, point, eng::Vec2(0.f)));
        followSlider(point);
    }
}

void PointerRouter::move(eng::Vec2 point) {
    eng::GameObject* target = pressed_.get();
    if (target == nullptr) {
        return;
    }
    const eng::Vec2 delta = point - lastPosition_;
    // Measured from the press point, so slow movement adds up to a drag. Moves before that send
    // nothing but still advance lastPosition_, so the first Drag carries only the latest step.
    if (!dragging_ && glm::length(point - pressPosition_) > kDragThreshold) {
        dragging_ = true;
        eng::deliverPointer(*target, eng::PointerPhase::BeginDrag,
                            makeEvent(point, pressPosition_, delta));
    }
    if (dragging_ && delta != eng::Vec2(0.f) && pressed_) {
        eng::deliverPointer(*pressed_, eng::PointerPhase::Drag,
                            makeEvent(point, pressPosition_, delta));
        followSlider(point);
    }
    lastPosition_ = point;
    if (!pressed_) {
        return;
    }
    auto* button = pressed_->getComponent<eng::Button>();
    const auto* rect = pressed_->getComponent<eng::RectNode>();
    // Leaving the rectangle lets go of the button's held state, but pressed_ stays, so coming back
    // before the release still gives a Click.
    if (button != nullptr && button->isHeld() && rect != nullptr &&
        !rect->containsScreenPoint(point)) {
        button->release();
    }
}

void PointerRouter::end(eng::Engine& engine, eng::Vec2 point) {
    eng::GameObject* target = pressed_.get();
    if (target == nullptr) {
        dragging_ = false;
        return;
    }
    const auto event = makeEvent(point, pressPosition_, point - lastPosition_);
    eng::deliverPointer(*target, eng::PointerPhase::Up, event);
    if (dragging_ && pressed_) {
        eng::deliverPointer(*pressed_, eng::PointerPhase::EndDrag, event);
    }
    if (pressed_) {
        // Gathered again because the scene may have changed since the press, also through the Up
        // and EndDrag handlers just run.
        collectSceneObjects(engine, objects_);
        eng::GameObject* hit = pickWidget(objects_, point);
        if (hit != nullptr && &pointerReceiver(*hit) == pressed_.get()) {
            eng::deliverPointer(*pressed_, eng::PointerPhase::Click, event);
        }
    }
    pressed_ = nullptr;
    dragging_ = false;
}

void PointerRouter::followSlider(eng::Vec2 point) {
    if (!pressed_) {
        return;
    }
    auto* slider = pressed_->getComponent<eng::Slider>();
    const auto* rect = pressed_->getComponent<eng::RectNode>();
    if (slider == nullptr || rect == nullptr || !slider->isActiveAndEnabled() ||
        !slider->interactable) {
        return;
    }
    // The point is projected on the bottom edge, so a turned slider works too; the point and the
    // corners must share one coordinate space.
    std::array<eng::Vec3, 4> corners;
    rect->getWorldCorners(corners);
    // Along the bottom edge, from the bottom-left to the bottom-right corner.
    const eng::Vec2 origin(corners[0]);
    const eng::Vec2 axis = eng::Vec2(corners[3]) - origin;
    const float lengthSquared = glm::dot(axis, axis);
    if (lengthSquared <= 0.f) {
        return;
    }
    // With the edge from (100, 50) to (300, 50) and the point at (150, 80), t is 50 * 200 / 40000
    // = 0.25, which on a 0 to 10 slider sets 2.5.
    const float t = glm::clamp(glm::dot(point - origin, axis) / lengthSquared, 0.f, 1.f);
    slider->setValue(slider->minValue + t * (slider->maxValue - slider->minValue));
}

} // namespace app
