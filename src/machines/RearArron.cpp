/*
 * Turns hold-button flags and key groups into steps of two legs, two slides and four rotary
 * joints, then re-aims the rams. Within a frame the button steps run first and the key groups
 * after them, both through the same step methods, so limits and speeds are the same for either
 * input. Rotary steps work on stored Euler angles, which the first run must seed from the scene.
 * The sound found there is also handed to other components through soundOf.
 */
#include "machines/RearArron.h"

#include "machines/KeyGroup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace game {

eng::AudioSource* RearArron::soundOf(const eng::Ref<RearArron>& rear) {
    const RearArron* live = rear.get();
    // Both links are checked, so callers get one null to test whether the machine or its sound is
    // missing.
    return live != nullptr ? live->audioF.get() : nullptr;
}

void RearArron::onFirstRun() {
    audioF = object().getComponent<eng::AudioSource>();
    // Seeds each joint's stored angles from its scene pose; without this the first step would
    // start from zero and the joint would jump.
    myRotation_Arrow1 = actuator::eulerOf(Arrow1);
    myRotation_Arrow2 = actuator::eulerOf(Arrow2);
    myRotation_Arrow3 = actuator::eulerOf(Arrow3);
    myRotation_Arrow4 = actuator::eulerOf(Arrow4);
}

void RearArron::RearliftupL() {
    // The left and right legs share one speed but have their own end positions, so legs with
    // different travel can arrive at different times.
    actuator::slideStep(targetA_L, forwardPos_L, speed * time().deltaTime());
}

void RearArron::RearliftdowenL() {
    actuator::slideStep(targetA_L, rearPos_L, speed * time().deltaTime());
}

void RearArron::RearliftupR() {
    actuator::slideStep(targetB_R, forwardPos_R, speed * time().deltaTime());
}

void RearArron::RearliftdowenR() {
    actuator::slideStep(targetB_R, rearPos_R, speed * time().deltaTime());
}

void RearArron::Arrow0up() {
    // The distance is speed times frame time: at 0.5 units per second, a 0.02 s frame asks for
    // 0.01 units.
    actuator::slideStep(arrow0, forwardPos_Arrow, speedRear_Arron * time().deltaTime());
}

void RearArron::Arrow0dowen() {
    actuator::slideStep(arrow0, rearPos_Arrow, speedRear_Arron * time().deltaTime());
}

void RearArron::Arrow5up() {
    // This slide has its own speed field, separate from the one arrow0 uses.
    actuator::slideStep(arrow5, forwardPos_Arrow5, speedRear_Arron5 * time().deltaTime());
}

void RearArron::Arrow5dowen() {
    actuator::slideStep(arrow5, rearPos_Arrow5, speedRear_Arron5 * time().deltaTime());
}

void RearArron::Arrow1up() {
    // The axis enum's value, 0 for x to 2 for z, is passed as the index of the angle to change, so
    // the enumerators must keep these numbers.
    actuator::rotaryStep(myRotation_Arrow1, static_cast<int>(myRotAxis_Arrow1),
                         speedRear_Arrow1 * time().deltaTime(), minValue_Arrow1, maxValue_Arrow1,
                         Arrow1);
}

void RearArron::Arrow1dowen() {
    // Lowering is the same step with a negative amount, held to the same limits: at 30 degrees per
    // second, a 0.02 s frame asks for -0.6 degrees.
    actuator::rotaryStep(myRotation_Arrow1, static_cast<int>(myRotAxis_Arrow1),
                         -speedRear_Arrow1 * time().deltaTime(), minValue_Arrow1, maxValue_Arrow1,
                         Arrow1);
}

void RearArron::Arrow2up() {
    actuator::rotaryStep(myRotation_Arrow2, static_cast<int>(myRotAxis_Arrow2),
                         speedRear_Arrow2 * time().deltaTime(), minValue_Arrow2, maxValue_Arrow2,
                         Arrow2);
}

void RearArron::Arrow2dowen() {
    actuator::rotaryStep(myRotation_Arrow2, static_cast<int>(myRotAxis_Arrow2),
                         -speedRear_Arrow2 * time().deltaTime(), minValue_Arrow2, maxValue_Arrow2,
                         Arrow2);
}

void RearArron::Arrow3up() {
    actuator::rotaryStep(myRotation_Arrow3, static_cast<int>(myRotAxis_Arrow3),
                         speedRear_Arrow3 * time().deltaTime(), minValue_Arrow3, maxValue_Arrow3,
                         Arrow3);
}

void RearArron::Arrow3dowen() {
    actuator::rotaryStep(myRotation_Arrow3, static_cast<int>(myRotAxis_Arrow3),
                         -speedRear_Arrow3 * time().deltaTime(), minValue_Arrow3, maxValue_Arrow3,
                         Arrow3);
}

void RearArron::Arrow4up() {
    actuator::rotaryStep(myRotation_Arrow4, static_cast<int>(myRotAxis_Arrow4),
                         speedRear_Arrow4 * time().deltaTime(), minValue_Arrow4, maxValue_Arrow4,
                         Arrow4);
}

void RearArron::Arrow4dowen() {
    actuator::rotaryStep(myRotation_Arrow4, static_cast<int>(myRotAxis_Arrow4),
                         -speedRear_Arrow4 * time().deltaTime(), minValue_Arrow4, maxValue_Arrow4,
                         Arrow4);
}

void RearArron::onFrame() {
    // Buttons, each step once per frame while its flag is set; the pitch is left alone.
    if (solindir) {
        RearliftdowenL();
    }
    if (solkaldir) {
        RearliftupL();
    }
    if (sagindir) {
        RearliftdowenR();
    }
    if (sagkaldir) {
        RearliftupR();
    }
    if (kepceac) {
        Arrow1up();
    }
    if (kepcekapat) {
        Arrow1dowen();
    }
    if (kepcesol) {
        Arrow0up();
    }
    if (kepcesag) {
        Arrow0dowen();
    }
    if (bombirileri) {
        Arrow2up();
    }
    if (bombirgeri) {
        Arrow2dowen();
    }
    if (bomikiileri) {
        Arrow3up();
    }
    if (bomikigeri) {
        Arrow3dowen();
    }
    // This pair drives Arrow2 as well, like bombirileri and bombirgeri above. Flags for the same
    // direction add up: at 30 degrees per second and a 0.02 s frame, two of them ask for 1.2
    // degrees instead of 0.6.
    if (bombac) {
        Arrow2up();
    }
    if (bombkapat) {
        Arrow2dowen();
    }
    if (arkakovaac) {
        Arrow4up();
    }
    if (arkakovakapat) {
        Arrow4dowen();
    }

    // Key groups, each setting the pitch.
    const eng::Input& in = input();
    // Read once for all eight groups. They share this one source, so the last group to set a pitch
    // in a frame decides what is heard.
    eng::AudioSource* sound = audioF.get();
    // The final true restarts the sound on the forward key only; runKeyGroup has no restart in its
    // back-key branch.
    actuator::runKeyGroup(
        in, KeyAB_L, KeyFOR_L, KeyBAK_L, sound, [this] { RearliftupL(); },
        [this] { RearliftdowenL(); }, true);
    actuator::runKeyGroup(
        in, KeyAB_R, KeyFOR_R, KeyBAK_R, sound, [this] { RearliftupR(); },
        [this] { RearliftdowenR(); });
    actuator::runKeyGroup(
        in, KeyAB_Arrow, KeyFOR_Arrow, KeyBAK_Arrow, sound, [this] { Arrow0up(); },
        [this] { Arrow0dowen(); });
    // These steps come on top of any button step made above, so holding a button and its matching
    // keys moves the joint twice in one frame.
    actuator::runKeyGroup(
        in, KeyAB_Arrow1, KeyFOR_Arrow1, KeyBAK_Arrow1, sound, [this] { Arrow1up(); },
        [this] { Arrow1dowen(); });
    actuator::runKeyGroup(
        in, KeyAB_Arrow2, KeyFOR_Arrow2, KeyBAK_Arrow2, sound, [this] { Arrow2up(); },
        [this] { Arrow2dowen(); });
    actuator::runKeyGroup(
        in, KeyAB_Arrow3, KeyFOR_Arrow3, KeyBAK_Arrow3, sound, [this] { Arrow3up(); },
        [this] { Arrow3dowen(); });
    actuator::runKeyGroup(
        in, KeyAB_Arrow4, KeyFOR_Arrow4, KeyBAK_Arrow4, sound, [this] { Arrow4up(); },
        [this] { Arrow4dowen(); });
    // As the last group, a key released here can set the resting pitch over a working pitch set by
    // an earlier group; a motion still held sets it back next frame.
    actuator::runKeyGroup(
        in, KeyAB_Arrow5, KeyFOR_Arrow5, KeyBAK_Arrow5, sound, [this] { Arrow5up(); },
        [this] { Arrow5dowen(); });
}

void RearArron::onAfterFrame() {
    // Done after the frame's steps so that each ram is aimed using the new joint positions; aiming
    // earlier would leave the rams behind the arm.
    actuator::faceEachOther(Piston1F, Piston2F);
    actuator::faceEachOther(Piston1G, Piston2G);
    actuator::faceEachOther(Piston1B, Piston2B);
    actuator::faceEachOther(Piston1C, Piston2C);
    actuator::faceEachOther(Piston1D, Piston2D);
    actuator::faceEachOther(Det1D, Det2D);
    actuator::faceEachOther(Det1C, Det2C);
}

} // namespace game
