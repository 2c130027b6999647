/*
 * Writes a complete set of key bindings into a KeyController in one pass, replacing what those
 * fields held before. Single-purpose actions each get a key of their own, while ten paired motions
 * reuse the same two action keys and are told apart by a number key.
 */
#include "scenes/DefaultKeyLayout.h"

#include "keys/KeyController.h"

namespace scenes {

void applyDefaultKeyLayout(game::KeyController& keys) {
    using Key = eng::KeyCode;
    // Shared by all ten pairs, so changing one of these moves every crane motion to the new key.
    // Neither may double as a single-purpose key below.
    const Key first = Key::Equals;
    const Key second = Key::Minus;

    keys.cameraOnMouse = Key::LeftAlt;
    keys.cameraCraneA_B = Key::C;
    keys.beepSound = Key::H;
    keys.handBrake = Key::Space;
    keys.headlinghts = Key::L;
    keys.turning = Key::T;
    keys.uPTruckLift = Key::PageUp;
    keys.downTruckLift = Key::PageDown;
    keys.rotationCraneLeft = Key::Z;
    keys.rotationCraneRight = Key::X;
    keys.arrowUp = Key::R;
    keys.arrowDown = Key::F;
    keys.arrowForward_A = first;
    keys.arrowBack_B = second;
    keys.arrow_AB = Key::Alpha1;
    keys.hookUp_A = first;
    keys.hookDown_B = second;
    keys.hook_AB = Key::Alpha2;
    keys.onOffHook = Key::K;
    keys.cargoCapture = Key::G;
    // Written out as None so that an earlier binding does not survive the call.
    keys.rotationHookLeft = Key::None;
    keys.rotationHookRight = Key::None;
    keys.onOffCrane = Key::M;
    keys.supportsFL_A = first;
    keys.supportsFL_B = second;
    keys.supportsFL_AB = Key::Alpha3;
    keys.supportsFR_A = first;
    keys.supportsFR_B = second;
    keys.supportsFR_AB = Key::Alpha4;
    keys.supportsBL_A = first;
    keys.supportsBL_B = second;
    keys.supportsBL_AB = Key::Alpha5;
    keys.supportsBR_A = first;
    keys.supportsBR_B = second;
    keys.supportsBR_AB = Key::Alpha6;
    keys.supportsLiftFL_A = first;
    keys.supportsLiftFL_B = second;
    keys.supportsLiftFL_AB = Key::Alpha7;
    keys.supportsLiftFR_A = first;
    keys.supportsLiftFR_B = second;
    keys.supportsLiftFR_AB = Key::Alpha8;
    keys.supportsLiftBL_A = first;
    keys.supportsLiftBL_B = second;
    keys.supportsLiftBL_AB = Key::Alpha9;
    keys.supportsLiftBR_A = first;
    keys.supportsLiftBR_B = second;
    // The tenth pair takes 0, as 1 to 9 are used up. Two pairs with the same number would answer
    // together.
    keys.supportsLiftBR_AB = Key::Alpha0;
    keys.joinTrailer = Key::J;
    keys.openTrailer = Key::U;
}

} // namespace scenes
