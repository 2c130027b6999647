/*
 * Hangs a cargo on the crane hook and frees it again. The trigger callbacks record in onKey
 * whether the hook is in reach; the per-frame step combines that with the key and calls bagla or
 * kes, which flip cargoCapture_Bool and lineHook_Bool. While lineHook_Bool is set, the slings are
 * redrawn every frame so that they follow hook and cargo.
 */
#include "crane/Props.h"

#include "keys/KeyController.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"

namespace game {

namespace {

constexpr const char* kHookTag = "Hook";

void setShown(const eng::Ref<eng::Image>& image, bool shown) {
    if (eng::Image* target = image.get()) {
        target->setEnabled(shown);
    }
}

void setActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (eng::GameObject* target = object.get()) {
        target->setActive(active);
    }
}

// A missing node counts as the world origin, so a sling end without a node is drawn to (0, 0, 0).
eng::Vec3 worldPosition(const eng::Ref<eng::Node>& node) {
    const eng::Node* target = node.get();
    return target != nullptr ? target->position() : eng::Vec3(0.f);
}

} // namespace

void Props::bagla() {
    // One joint at most: attaching an attached cargo keeps its joint.
    if (!joint_) {
        joint_ = &object().addComponent<eng::FixedJoint>();
    }
    // Set on a kept joint too, so a repeated attach binds it to the current hookCraneR.
    joint_->connectedBody = hookCraneR;
    setShown(imageHook, false);
    setActive(butonac, false);
    lineHook_Bool = true;
    // onKey stays untouched, because the release key also requires the hook to be in reach.
    cargoCapture_Bool = false;
}

void Props::kes() {
    if (eng::FixedJoint* joint = joint_.get()) {
        engine().destroy(joint);
    }
    joint_ = nullptr;
    // Cleared along with the renderer; left set, the next frame's LineHook would create a new one.
    lineHook_Bool = false;
    LineHookOf();
    cargoCapture_Bool = true;
}

void Props::LineHook() {
    eng::LineRenderer* line = line_.get();
    if (line == nullptr) {
        eng::GameObject* carrier = pointHook.get();
        if (carrier == nullptr) {
            return;
        }
        line = carrier->getComponent<eng::LineRenderer>();
        if (line == nullptr || !line->isActiveAndEnabled()) {
            line = &carrier->addComponent<eng::LineRenderer>();
        }
        line_ = line;
    }
    line->startWidth = kSlingWidth;
    line->endWidth = kSlingWidth;

    // One polyline down and back up each sling.
    const eng::Vec3 top = worldPosition(pointHookCargo);
    // With top T the order is T, 1, T, 2, T, 3, T, 4: seven segments, three of which retrace a
    // sling upward.
    slingPoints_ = {top, worldPosition(pointCargo1), top, worldPosition(pointCargo2),
                    top, worldPosition(pointCargo3), top, worldPosition(pointCargo4)};
    line->setPositionCount(static_cast<int>(slingPoints_.size()));
    for (int i = 0; i < static_cast<int>(slingPoints_.size()); ++i) {
        line->setPosition(i, slingPoints_[static_cast<std::size_t>(i)]);
    }
    line->material = matLineRen;
}

void Props::LineHookOf() {
    // The renderer is looked up on pointHook below, so the cached reference can be dropped first.
    line_ = nullptr;
    if (eng::GameObject* carrier = pointHook.get()) {
        if (auto* line = carrier->getComponent<eng::LineRenderer>()) {
            engine().destroy(line);
        }
    }
}

void Props::onFrame() {
    if (lineHook_Bool) {
        LineHook();
    }
    const KeyController* keys = keyControllerScript.get();
    if (keys == nullptr) {
        return;
    }
    const bool pressed = input().getKeyDown(keys->cargoCapture);
    // The two branches must stay exclusive: bagla clears cargoCapture_Bool, so a separate second
    // test would release the cargo on the same key press.
    if (pressed && cargoCapture_Bool && onKey) {
        bagla();
    } else if (pressed && !cargoCapture_Bool && onKey) {
        kes();
    }
}

void Props::onTriggerEnter(eng::Collider& other) {
    if (other.object().tag() != kHookTag) {
        return;
    }
    setShown(imageHook, true);
    setActive(butonac, true);
    onKey = true;
}

void Props::onTriggerLeave(eng::Collider& other) {
    if (other.object().tag() != kHookTag) {
        return;
    }
    setShown(imageHook, false);
    setActive(butonac, false);
    onKey = false;
}

void Props::onDisable() {
    // Out of reach there is nothing of this cargo's to hide, and hiding could clear an icon shown
    // for another cargo sharing the image.
    if (!onKey) {
        return;
    }
    setShown(imageHook, false);
    setActive(butonac, false);
    onKey = false;
}

} // namespace game
