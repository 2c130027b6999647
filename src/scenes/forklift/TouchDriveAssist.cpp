/*
 * Fills in for the touch controls in each physics step, turning keyboard axes into wheel angle and
 * car torques, and holding the car when nothing drives it.
 */
#include "scenes/forklift/TouchDriveAssist.h"

#include "platform/input/Input.h"
#include "vehicles/AccelBtn.h"
#include "vehicles/Brake_btn.h"
#include "vehicles/NewCarController.h"
#include "vehicles/SteeringWheel.h"

#include <algorithm>
#include <cmath>

namespace scenes {

void TouchDriveAssist::onPhysicsStep() {
    if (!car) {
        return;
    }
    if (wheel && !wheel->wheelBeingHeld) {
        const float steer = input().getAxis("Horizontal");
        if (std::abs(steer) > axisDeadZone) {
            // Half deflection gives half of maximumSteeringAngle. This comes before the pedal
            // check, so the keys also steer while a pedal is held.
            wheel->wheelAngle = std::clamp(steer, -1.f, 1.f) * wheel->maximumSteeringAngle;
        }
    }
    const bool pedalHeld = (gasPedal && gasPedal->held()) || (brakePedal && brakePedal->held());
    if (pedalHeld) {
        return; // the pedal's own Move of the last frame drives this step
    }
    const float drive = input().getAxis("Vertical");
    if (std::abs(drive) > axisDeadZone) {
        car->Move(0.f, drive, drive, 0.f);
    } else {
        car->Move(0.f, 0.f, 0.f, idleHandbrake);
    }
}

} // namespace scenes
