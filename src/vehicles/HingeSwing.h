#pragma once

#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/math/Rotation.h"

// The rule that cabin doors, windows and trailer covers share: a key press toggles a part
// between closed and open by composing a fixed hinge rotation onto its target pose, and every
// frame the part turns a fraction of the way from its present pose to that target.
namespace game::hinge {

// target x (rotation of `degrees` about the local `axis`).
inline void compose(eng::Quat& target, float degrees, eng::Vec3 axis) {
    target = target * eng::angleAxis(degrees, axis);
}

// The part's local rotation blended towards `target` by smooth x 10 x dt (clamped to [0, 1]).
// A missing part (scene error) is skipped, and so is a part at rest (no change to write).
inline void swing(const eng::Ref<eng::Node>& part, eng::Quat target, float smooth, float dt) {
    eng::Node* live = part.get();
    if (live == nullptr || live->localRotation() == target) {
        return;
    }
    const eng::Quat blended = eng::blendRotation(live->localRotation(), target, smooth * 10.f * dt);
    if (blended != live->localRotation()) {
        live->setLocalRotation(blended);
    }
}

// The part's present local rotation, the identity for a missing part.
inline eng::Quat poseOf(const eng::Ref<eng::Node>& part) {
    const eng::Node* live = part.get();
    return live != nullptr ? live->localRotation() : eng::Quat(1.f, 0.f, 0.f, 0.f);
}

} // namespace game::hinge
