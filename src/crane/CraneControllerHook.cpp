#include "crane/CraneController.h"

#include "crane/InfoPanelCrane.h"
#include "crane/ONOFFTruckCrane.h"
#include "keys/KeyController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/RigidBody.h"

namespace game {

namespace {
const eng::Vec3 kHookAnchor{0.f, 0.62f, 0.f}; // joint anchor in the hook's local frame
constexpr float kReleasedHookDrag = 2.f; // 1/s

// The first T of the object that is not on its way out. A component whose destruction was
// requested stays on its object until the end of the frame; an enabled component on an active
// object that no longer runs is such a one.
template <class T> T* liveComponent(const eng::GameObject& object) {
    for (const auto& component : object.components()) {
        auto* match = dynamic_cast<T*>(component.get());
        if (match == nullptr) {
            continue;
        }
        const bool dying =
            match->enabled() && object.activeInHierarchy() && !match->isActiveAndEnabled();
        if (!dying) {
            return match;
        }
    }
    return nullptr;
}
} // namespace

void CraneController::OnOffHook() {
    if (onHook_Bool) {
        releaseHook();
    } else {
        stowHook();
    }
}

void CraneController::hokac() {
    releaseHook();
}

void CraneController::hokkapat() {
    stowHook();
}

void CraneController::CheckIsKin() {
    oNOFFTruckCraneScripr->checkOoOffCraneTruck =
        hook->getComponent<eng::RigidBody>()->isKinematic();
}

// A released hook hangs from the boom head on a joint limited along its Y axis; releasing it
// again applies the same settings to its one joint and keeps its one constant force.
void CraneController::releaseHook() {
    eng::GameObject& hookObject = *hook;
    eng::RigidBody& body = *hookObject.getComponent<eng::RigidBody>();
    body.setKinematic(false);

    eng::ConfigurableJoint* joint = liveComponent<eng::ConfigurableJoint>(hookObject);
    if (joint == nullptr) {
        joint = &hookObject.addComponent<eng::ConfigurableJoint>();
    }
    joint->xMotion = eng::JointMotion::Locked;
    joint->yMotion = eng::JointMotion::Limited;
    joint->zMotion = eng::JointMotion::Locked;
    joint->angularYMotion = eng::JointMotion::Locked;
    joint->connectedBody = arrowToHook;
    joint->anchor = kHookAnchor;

    body.drag = kReleasedHookDrag;
    if (liveComponent<eng::ConstantForce>(hookObject) == nullptr) {
        hookObject.addComponent<eng::ConstantForce>();
    }
}

void CraneController::stowHook() {
    eng::GameObject& hookObject = *hook;
    engine().destroy(liveComponent<eng::ConfigurableJoint>(hookObject));
    engine().destroy(liveComponent<eng::ConstantForce>(hookObject));
    hookObject.getComponent<eng::RigidBody>()->setKinematic(true);
    hookObject.node().setPosition(onHookPoint->position());
    hookObject.node().setRotation(onHookPoint->rotation());
}

void CraneController::pollHookKey() {
    const eng::Input& in = input();
    const KeyController& keys = *keyControllerScript;
    const bool pressed = in.getKeyDown(keys.onOffHook);

    if (pressed && onOffCrane_Bool && onHook_Bool) {
        OnOffHook();
        dopCable->setActive(false);
        startArrow_Bool = true;
        onHook_Bool = false;
    } else if (pressed && onOffCrane_Bool && !onHook_Bool &&
               InfoPanelCraneScript->OnOffHoohIndicator_Bool) {
        OnOffHook();
        dopCable->setActive(true);
        startArrow_Bool = false;
        onHook_Bool = true;
    }
}

} // namespace game
