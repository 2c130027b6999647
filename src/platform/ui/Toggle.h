#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Event.h"

namespace eng {

// An on/off switch. Setting a new state fires onValueChanged with that state; setting the
// state it already has fires nothing. A click delivered to its object flips it when
// interactable; setIsOn from code works whatever `interactable` says.
class Toggle : public Component {
  public:
    explicit Toggle(bool isOn = true) : isOn_(isOn) {}

    Event<bool> onValueChanged;
    bool interactable = true;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on) { isOn_ = on; }

    void onPointerClick(const PointerEvent& event) override;

  private:
    bool isOn_;
};

} // namespace eng
