/*
 * Splits a countdown between a routine that lowers the number and a frame update that displays it
 * and, at zero or below, swaps the controls for the finish menu.
 */
#include "game/timer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/levels/NumberFormat.h"
#include "platform/ui/Text.h"

namespace game {

void timer::onFirstRun() {
    startRoutine(LoseTime(), "LoseTime");
    time().setTimeScale(1.f);
}

void timer::onFrame() {
    if (timeLeft <= 0) {
        finishmenu->setActive(true);
        kontroller->setActive(false);
    }
    eng::assignInteger(countdown->text, timeLeft);
}

eng::Routine timer::LoseTime() {
    for (;;) {
        co_await eng::WaitSeconds{1.f};
        timeLeft -= 1;
    }
}

} // namespace game
