#pragma once

#include "platform/core/Component.h"
#include "platform/input/KeyCode.h"

namespace game {

// The one record of keyboard bindings of a truck-crane level. Every keyboard-driven component
// holds a reference to it and reads the binding it needs each time it polls, so a binding the
// scene changes takes effect at the next poll. KeyCode::None (the default) never reports.
class KeyController : public eng::Component {
  public:
    using Key = eng::KeyCode;

    Key cameraOnMouse = Key::None;
    Key cameraCraneA_B = Key::None;
    Key beepSound = Key::None;
    Key handBrake = Key::None;
    Key headlinghts = Key::None;
    Key turning = Key::None;
    Key uPTruckLift = Key::None;
    Key downTruckLift = Key::None;
    Key rotationCraneLeft = Key::None;
    Key rotationCraneRight = Key::None;
    Key arrowUp = Key::None;
    Key arrowDown = Key::None;
    Key arrowForward_A = Key::None;
    Key arrowBack_B = Key::None;
    Key arrow_AB = Key::None;
    Key hookUp_A = Key::None;
    Key hookDown_B = Key::None;
    Key hook_AB = Key::None;
    Key onOffHook = Key::None;
    Key cargoCapture = Key::None;
    Key rotationHookLeft = Key::None; // reserved; nothing polls it
    Key rotationHookRight = Key::None; // reserved; nothing polls it
    Key onOffCrane = Key::None;
    Key supportsFL_A = Key::None;
    Key supportsFL_B = Key::None;
    Key supportsFL_AB = Key::None;
    Key supportsFR_A = Key::None;
    Key supportsFR_B = Key::None;
    Key supportsFR_AB = Key::None;
    Key supportsBL_A = Key::None;
    Key supportsBL_B = Key::None;
    Key supportsBL_AB = Key::None;
    Key supportsBR_A = Key::None;
    Key supportsBR_B = Key::None;
    Key supportsBR_AB = Key::None;
    Key supportsLiftFL_A = Key::None;
    Key supportsLiftFL_B = Key::None;
    Key supportsLiftFL_AB = Key::None;
    Key supportsLiftFR_A = Key::None;
    Key supportsLiftFR_B = Key::None;
    Key supportsLiftFR_AB = Key::None;
    Key supportsLiftBL_A = Key::None;
    Key supportsLiftBL_B = Key::None;
    Key supportsLiftBL_AB = Key::None;
    Key supportsLiftBR_A = Key::None;
    Key supportsLiftBR_B = Key::None;
    Key supportsLiftBR_AB = Key::None;
    Key joinTrailer = Key::None;
    Key openTrailer = Key::None;
};

} // namespace game
