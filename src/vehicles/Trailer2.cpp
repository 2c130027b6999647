/*
 * Swings the trailer's covers between two poses by keeping a target rotation for each. The start
 * poses seed the targets, a key press turns them by the set angles, and the covers ease after them
 * frame by frame.
 */
#include "vehicles/Trailer2.h"

#include "keys/KeyController.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "vehicles/HingeSwing.h"

namespace game {

namespace {
const eng::Vec3 kForward{0.f, 0.f, 1.f};
const eng::Vec3 kLeft{-1.f, 0.f, 0.f};
} // namespace

void Trailer2::onFirstRun() {
    tRotation_coverLeft = hinge::poseOf(cover0);
    tRotation_coverRight = hinge::poseOf(cover1);
    tRotation_coverBack = hinge::poseOf(cover2);
}

void Trailer2::onFrame() {
    const KeyController* keys = keyControllerScript.get();
    if (keys != nullptr && input().getKeyDown(keys->openTrailer)) {
        // The turns go onto the targets, not onto the covers' current poses, so a press in
        // mid-swing still undoes the earlier turn in full.
        const float sign = a ? 1.f : -1.f; // opening, or closing with the opposite signs
        hinge::compose(tRotation_coverLeft, -sign * angelFB_coverLeft, kForward);
        hinge::compose(tRotation_coverRight, sign * angelFB_coverRight, kForward);
        hinge::compose(tRotation_coverBack, -sign * angelFB_coverBack, kLeft);
        a = !a;
    }

    const float dt = time().deltaTime();
    hinge::swing(cover0, tRotation_coverLeft, smooth, dt);
    hinge::swing(cover1, tRotation_coverRight, smooth, dt);
    hinge::swing(cover2, tRotation_coverBack, smooth, dt);
}

} // namespace game
