/*
 * Accumulates frame time and restarts from zero after each logged tick, dropping any excess.
 */
#include "game/counters.h"

#include "platform/core/Time.h"
#include "platform/log/Log.h"

namespace game {

void counters::onFrame() {
    timer += time().deltaTime();
    if (waitTime < timer) {
        eng::logLine("Timer is done");
        timer = 0.f;
    }
}

} // namespace game
