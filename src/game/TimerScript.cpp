/*
 * Shows and counts down the remaining time, ending the level through GameOver.
 */
#include "game/TimerScript.h"

#include "game/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/levels/NumberFormat.h"
#include "platform/store/StoredSettings.h"
#include "platform/ui/Text.h"

namespace game {

void TimerScript::onCreate() {
    Instance = this;
    if (settings().getString("GameMode") != "TimeMode") {
        object().setActive(false);
    }
}

void TimerScript::onFrame() {
    eng::assignN2(txtTimer->text, TimerValue);
    if (TimedMode) {
        Timer();
    }
}

void TimerScript::Timer() {
    TimerValue -= time().deltaTime();
    // With 0.01 s left and a 0.02 s frame the result is negative, so it is set to 0.
    if (TimerValue <= 0.f) {
        TimerValue = 0.f;
        _gamemanager->GameOver();
    }
}

} // namespace game
