/*
 * Passes the same vertical axis as throttle and foot brake: Move clamps them to opposite signs, so
 * 0.6 only drives and -0.6 only brakes or reverses.
 */
#include "vehicles/NewCarUserControl.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "vehicles/NewCarController.h"

namespace game {

void NewCarUserControl::onCreate() {
    m_Car = object().getComponent<NewCarController>();
}

void NewCarUserControl::onPhysicsStep() {
    if (!m_Car) {
        return; // scene error: no controller on this object
    }
    const float h = input().getAxis("Horizontal");
    const float v = input().getAxis("Vertical");
    m_Car->Move(h, v, v, 0.f);
}

} // namespace game
