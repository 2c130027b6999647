#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Event.h"

namespace eng {

// A value picked along a range. setValue clamps to [minValue, maxValue] (either order),
// rounds to the nearest integer when wholeNumbers, ignores not-a-number, and fires
// onValueChanged with the result when it differs from the present value. value() always reads
// within the present range, also after the range was changed. The app maps drags along the
// widget's rectangle to setValue.
class Slider : public Component {
  public:
    explicit Slider(float value = 0.f) : value_(value) {}

    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    bool interactable = true;
    Event<float> onValueChanged;

    float value() const { return constrain(value_); }
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // Position of the value within the range, 0 at minValue to 1 at maxValue.
    float normalizedValue() const;

  private:
    float constrain(float value) const;

    float value_;
};

} // namespace eng
