/*
 * Finds which object a pointer position hits and which object should get the events. pickWidget()
 * walks the drawing order backwards and tests the rectangles of the objects that isPointerTarget()
 * accepts. pointerReceiver() then climbs from the hit towards the root until an object has a
 * component that handles pointers. Hit and receiver can therefore differ, as with a label on top
 * of a button.
 */
#include "platform/ui/WidgetPicking.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Light.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace eng {

namespace {

// Works by exclusion: a component type not listed here counts as a pointer handler, so a new
// purely visual type must be added or it will stop events from reaching its ancestors.
bool isPlainPart(const Component& component) {
    return dynamic_cast<const RectNode*>(&component) != nullptr ||
           dynamic_cast<const Graphic*>(&component) != nullptr ||
           dynamic_cast<const Animator*>(&component) != nullptr ||
           dynamic_cast<const AudioSource*>(&component) != nullptr ||
           dynamic_cast<const Light*>(&component) != nullptr ||
           dynamic_cast<const Camera*>(&component) != nullptr ||
           dynamic_cast<const Renderer*>(&component) != nullptr ||
           dynamic_cast<const LineRenderer*>(&component) != nullptr;
}

bool handlesPointers(const GameObject& object) {
    for (const auto& component : object.components()) {
        // Inactive or disabled handlers are passed over, which lets the search go on to an
        // ancestor.
        if (component->isActiveAndEnabled() && !isPlainPart(*component)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool isPointerTarget(const GameObject& object) {
    const auto* rect = object.getComponent<RectNode>();
    if (rect == nullptr || !rect->isActiveAndEnabled()) {
        return false;
    }
    for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled()) {
            continue;
        }
        // A graphic that is no raycast target doesn't settle the answer: the loop goes on, so a
        // button on the same object still makes it a target.
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            if (graphic->raycastTarget) {
                return true;
            }
        } else if (dynamic_cast<const Button*>(component.get()) != nullptr ||
                   dynamic_cast<const Toggle*>(component.get()) != nullptr ||
                   dynamic_cast<const Slider*>(component.get()) != nullptr) {
            return true;
        }
    }
    return false;
}

GameObject* pickWidget(std::span<GameObject* const> drawOrder, Vec2 canvasPoint) {
    for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it) {
        GameObject& object = **it;
        // The target test comes first because it guarantees the RectNode that the next call
        // dereferences.
        if (isPointerTarget(object) &&
            object.getComponent<RectNode>()->containsScreenPoint(canvasPoint)) {
            return &object;
        }
    }
    return nullptr;
}

GameObject& pointerReceiver(GameObject& hit) {
    for (Node* node = &hit.node(); node != nullptr; node = node->parent()) {
        if (handlesPointers(node->object())) {
            return node->object();
        }
    }
    return hit;
}

} // namespace eng
