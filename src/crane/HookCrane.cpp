/*
 * Looks up the hook's joint and constant force afresh on every call, because CraneController adds
 * them on release and destroys them on stowing. UpDownHook writes the rope limit and ends in Imp,
 * which writes the force; either write is skipped if its component is absent.
 */
#include "crane/HookCrane.h"

#include "crane/CraneController.h"
#include "platform/core/GameObject.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/ConstantForce.h"

namespace game {

namespace {
// The first T of the object that is not on its way out (see CraneControllerHook.cpp).
template <class T> T* liveComponent(const eng::GameObject& object) {
    for (const auto& component : object.components()) {
        auto* match = dynamic_cast<T*>(component.get());
        if (match == nullptr) {
            continue;
        }
        // A component that is merely disabled still counts as live, because enabled() is then
        // false.
        const bool dying =
            match->enabled() && object.activeInHierarchy() && !match->isActiveAndEnabled();
        if (!dying) {
            return match;
        }
    }
    return nullptr;
}
} // namespace

void HookCrane::UpDownHook() {
    if (eng::ConfigurableJoint* joint = liveComponent<eng::ConfigurableJoint>(object())) {
        eng::SoftJointLimit limit;
        limit.limit = craneControllerScript->limitHook;
        limit.bounciness = 0.f;
        limit.contactDistance = 0.f;
        joint->linearLimit = limit;
    }
    Imp();
}

void HookCrane::Imp() {
    if (eng::ConstantForce* push = liveComponent<eng::ConstantForce>(object())) {
        push->force = eng::Vec3(0.f, kUpwardForce, 0.f);
    }
}

} // namespace game
