/*
 * Checks the fixed step and time scale before storing them: a bad step keeps the old value, a bad
 * scale becomes 0.
 */
#include "platform/core/Time.h"

#include "platform/log/Log.h"

#include <cmath>

namespace eng {

void Time::setFixedDeltaTime(float seconds) {
    // Negated so that NaN, which fails every comparison, is refused too.
    if (!(seconds > 0.f) || !std::isfinite(seconds)) {
        logWarning("Time: ignoring a fixed step that is not a positive number of seconds");
        return;
    }
    fixedDeltaTime_ = seconds;
}

void Time::setTimeScale(float scale) {
    timeScale_ = (scale > 0.f && std::isfinite(scale)) ? scale : 0.f;
    ++timeScaleSets_;
}

} // namespace eng
