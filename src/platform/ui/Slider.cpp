/*
 * Keeps a number within an adjustable range and reports changes to it. Both setters and the getter
 * go through constrain(), so a range edited after the value was stored still takes effect on
 * reading.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace eng {

float Slider::constrain(float value) const {
    // std::clamp needs its bounds in order, and the range may be reversed.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    const float clamped = std::clamp(value, low, high);
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::setValue(float value) {
    if (std::isnan(value)) {
        return;
    }
    // The comparison uses the constrained value: with 8 stored and maxValue since lowered to 5,
    // setting 9 gives 5 and fires nothing.
    const float previous = this->value();
    value_ = constrain(value);
    if (value_ != previous) {
        onValueChanged.invoke(value_);
    }
}

void Slider::setValueWithoutNotify(float value) {
    if (!std::isnan(value)) {
        value_ = constrain(value);
    }
}

float Slider::normalizedValue() const {
    if (minValue == maxValue) {
        return 0.f;
    }
    // A reversed range works too: from 10 to 0, the value 4 gives -6 / -10 = 0.6.
    return (value() - minValue) / (maxValue - minValue);
}

} // namespace eng
