/*
 * Finds the widget under a point, then the object that should react to it. pickWidget searches the
 * draw order backwards for the first pointer target holding the point; pointerReceiver then climbs
 * from that hit towards the root until an object has a component that handles pointers. A label on
 * a button can thus be hit while the button receives the event.
 */
#include "app/WidgetPicking.h"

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

namespace app {

namespace {

// Types listed here, and those derived from them, don't count as handling pointers. Any other
// component does, so a new display-only type must be added or it will stop pointerReceiver's climb
// too early.
bool isPlainPart(const eng::Component& component) {
    return dynamic_cast<const eng::RectNode*>(&component) != nullptr ||
           dynamic_cast<const eng::Graphic*>(&component) != nullptr ||
           dynamic_cast<const eng::Animator*>(&component) != nullptr ||
           dynamic_cast<const eng::AudioSource*>(&component) != nullptr ||
           dynamic_cast<const eng::Light*>(&component) != nullptr ||
           dynamic_cast<const eng::Camera*>(&component) != nullptr ||
           dynamic_cast<const eng::Renderer*>(&component) != nullptr ||
           dynamic_cast<const eng::LineRenderer*>(&component) != nullptr;
}

bool handlesPointers(const eng::GameObject& object) {
    for (const auto& component : object.components()) {
        if (component->isActiveAndEnabled() && !isPlainPart(*component)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool isPointerTarget(const eng::GameObject& object) {
    const auto* rect = object.getComponent<eng::RectNode>();
    if (rect == nullptr || !rect->isActiveAndEnabled()) {
        return false;
    }
    for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled()) {
            continue;
        }
        if (const auto* graphic = dynamic_cast<const eng::Graphic*>(component.get())) {
            // A graphic with raycastTarget off doesn't settle the answer: the loop goes on, and a
            // button on the same object still makes it a target.
            if (graphic->raycastTarget) {
                return true;
            }
        } else if (dynamic_cast<const eng::Button*>(component.get()) != nullptr ||
                   dynamic_cast<const eng::Toggle*>(component.get()) != nullptr ||
                   dynamic_cast<const eng::Slider*>(component.get()) != nullptr) {
            return true;
        }
    }
    return false;
}

eng::GameObject* pickWidget(std::span<eng::GameObject* const> drawOrder, eng::Vec2 canvasPoint) {
    // Backwards, because what is drawn last lies on top.
    for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it) {
        eng::GameObject& object = **it;
        // The order of the tests matters: isPointerTarget has made sure there is a RectNode before
        // it is dereferenced.
        if (isPointerTarget(object) &&
            object.getComponent<eng::RectNode>()->containsScreenPoint(canvasPoint)) {
            return &object;
        }
    }
    return nullptr;
}

eng::GameObject& pointerReceiver(eng::GameObject& hit) {
    for (eng::Node* node = &hit.node(); node != nullptr; node = node->parent()) {
        if (handlesPointers(node->object())) {
            return node->object();
        }
    }
    // With no handler up to the root, the hit object itself is the receiver.
    return hit;
}

} // namespace app
