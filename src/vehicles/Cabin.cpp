/*
 * Keeps a target pose for each door and window: a key press turns the target at once, and
 * hinge::swing() moves the part after it frame by frame. toggle() holds the shared press logic,
 * and onFirstRun() must run first to fill the targets.
 */
#include "vehicles/Cabin.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/AudioSource.h"
#include "vehicles/HingeSwing.h"

namespace game {

namespace {
const eng::Vec3 kUp{0.f, 1.f, 0.f};
constexpr float kDoorVolume = 0.7f;
} // namespace

void Cabin::onFirstRun() {
    // Starting from the parts' present poses keeps them still until the first press.
    tRotationLeft_Door = hinge::poseOf(Door_Left);
    tRotationRight_Door = hinge::poseOf(Door_Right);
    tRotationLeft_Window = hinge::poseOf(Window_Left);
    tRotationRight_Window = hinge::poseOf(Window_Right);
    sound_Door = object().getComponent<eng::AudioSource>();
}

void Cabin::toggle(eng::KeyCode key, float angle, eng::Quat& target, bool& closed) {
    if (!input().getKeyDown(key)) {
        return;
    }
    // `closed` still holds the state before the press here. Turning the target, not the moving
    // part, makes +90 and then -90 cancel out even in mid-swing.
    hinge::compose(target, closed ? angle : -angle, kUp);
    closed = !closed;
    if (eng::AudioSource* sound = sound_Door.get()) {
        sound->playOneShot(doorS, kDoorVolume);
    }
}

void Cabin::onFrame() {
    toggle(keyLeftDoor, angelFB_LeftDoor, tRotationLeft_Door, a);
    toggle(keyRightDoor, angelFB_RightDoor, tRotationRight_Door, b);
    toggle(keyLeftWindow, angelFB_LeftWindow, tRotationLeft_Window, c);
    toggle(keyRightWindow, angelFB_RightWindow, tRotationRight_Window, d);

    const float dt = time().deltaTime();
    hinge::swing(Door_Right, tRotationRight_Door, smooth, dt);
    hinge::swing(Door_Left, tRotationLeft_Door, smooth, dt);
    hinge::swing(Window_Right, tRotationRight_Window, smooth, dt);
    hinge::swing(Window_Left, tRotationLeft_Window, smooth, dt);
}

} // namespace game
