/*
 * Turns a polled pointer position and held flag into a gesture on one widget object. The press
 * picks the receiver, and pressed_ keeps it until the release, so drags still reach it when the
 * pointer is elsewhere. Handlers run in the middle of these methods and can empty pressed_, for
 * example through cancel(), so it is tested again after a delivery before further use.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/core/SceneObjects.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerDelivery.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WidgetPicking.h"

#include <array>

namespace eng {

namespace {

PointerEvent makeEvent(Vec2 position, Vec2 pressPosition, Vec2 delta) {
    PointerEvent event;
    event.position = position;
    event.pressPosition = pressPosition;
    event.delta = delta;
    return event;
}

} // namespace

void PointerRouter::update(Engine& engine, Vec2 canvasPoint, bool held) {
    if (held && !held_) {
        begin(engine, canvasPoint);
    } else if (held && held_) {
        move(canvasPoint);
    } else if (!held && held_) {
        end(engine, canvasPoint);
    }
    held_ = held;
}

// Ends the gesture at the last known position without a Click. If the next update still reports
// the pointer as held, it begins a new press.
void PointerRouter::cancel() {
    if (held_) {
        // Cleared before the deliveries, so a handler that calls cancel() again does not send a
        // second Up.
        held_ = false;
        if (GameObject* target = pressed_.get()) {
            const auto event = makeEvent(lastPosition_, pressPosition_, Vec2(0.f));
            deliverPointer(*target, PointerPhase::Up, event);
            if (dragging_ && pressed_) {
                deliverPointer(*pressed_, PointerPhase::EndDrag, event);
            }
        }
    }
    pressed_ = nullptr;
    dragging_ = false;
}

void PointerRouter::begin(Engine& engine, Vec2 point) {
    pressPosition_ = point;
    lastPosition_ = point;
    dragging_ = false;
    collectSceneObjects(engine, objects_);
    GameObject* hit = pickWidget(objects_, point);
    pressed_ = hit != nullptr ? &pointerReceiver(*hit) : nullptr;
    if (pressed_) {
        deliverPointer(*pressed_, PointerPhase::Down, makeEvent(point, point, Vec2(0.f)));
        // The slider jumps to the pressed point at once, without waiting for a drag.
        followSlider(point);
    }
}

void PointerRouter::move(Vec2 point) {
    GameObject* target = pressed_.get();
    if (target == nullptr) {
        return;
    }
    const Vec2 delta = point - lastPosition_;
    // Measured from the press point, so slow movement adds up; once begun, the drag lasts until
    // the gesture ends.
    if (!dragging_ && glm::length(point - pressPosition_) > kDragThreshold) {
        dragging_ = true;
        deliverPointer(*target, PointerPhase::BeginDrag, makeEvent(point, pressPosition_, delta));
    }
    // The move that begins a drag also sends the first Drag, with the same delta.
    if (dragging_ && delta != Vec2(0.f) && pressed_) {
        deliverPointer(*pressed_, PointerPhase::Drag, makeEvent(point, pressPosition_, delta));
        followSlider(point);
    }
    lastPosition_ = point;
    if (!pressed_) {
        return;
    }
    auto* button = pressed_->getComponent<Button>();
    const auto* rect = pressed_->getComponent<RectNode>();
    // Leaving a held button releases it early. The later Up finds it no longer held, so onRelease
    // does not fire twice, and moving back does not press it again.
    if (button != nullptr && button->isHeld() && rect != nullptr &&
        !rect->containsScreenPoint(point)) {
        button->release();
    }
}

void PointerRouter::end(Engine& engine, Vec2 point) {
    GameObject* target = pressed_.get();
    if (target == nullptr) {
        dragging_ = false;
        return;
    }
    const auto event = makeEvent(point, pressPosition_, point - lastPosition_);
    deliverPointer(*target, PointerPhase::Up, event);
    if (dragging_ && pressed_) {
        deliverPointer(*pressed_, PointerPhase::EndDrag, event);
    }
    if (pressed_) {
        // Picked afresh, since the Up and EndDrag handlers may have changed the scene. A Click
        // needs the same receiver under the pointer, and follows even after a drag.
        collectSceneObjects(engine, objects_);
        GameObject* hit = pickWidget(objects_, point);
        if (hit != nullptr && &pointerReceiver(*hit) == pressed_.get()) {
            deliverPointer(*pressed_, PointerPhase::Click, event);
        }
    }
    pressed_ = nullptr;
    dragging_ = false;
}

void PointerRouter::followSlider(Vec2 point) {
    if (!pressed_) {
        return;
    }
    auto* slider = pressed_->getComponent<Slider>();
    const auto* rect = pressed_->getComponent<RectNode>();
    if (slider == nullptr || rect == nullptr || !slider->isActiveAndEnabled() ||
        !slider->interactable) {
        return;
    }
    std::array<Vec3, 4> corners;
    rect->getWorldCorners(corners);
    // Along the bottom edge, from the bottom-left to the bottom-right corner.
    const Vec2 origin(corners[0]);
    const Vec2 axis = Vec2(corners[3]) - origin;
    const float lengthSquared = glm::dot(axis, axis);
    // A rectangle without width would divide by zero below.
    if (lengthSquared <= 0.f) {
        return;
    }
    // Projects the point onto the edge: from (100, 50) to (300, 50), point (250, 90) gives 30000 /
    // 40000 = 0.75, so a 0 to 10 slider is set to 7.5. Points beyond either end clamp to it.
    const float t = glm::clamp(glm::dot(point - origin, axis) / lengthSquared, 0.f, 1.f);
    slider->setValue(slider->minValue + t * (slider->maxValue - slider->minValue));
}

} // namespace eng
