#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Event.h"
#include "platform/ui/PointerPhase.h"

#include <array>
#include <functional>

namespace eng {

// Pointer listeners that game code registers at run time on a widget object: each pointer
// handler of this component calls the listeners of its phase, in order of registration.
class EventTrigger : public Component {
  public:
    using Listener = std::function<void(const PointerEvent&)>;

    void addListener(PointerPhase phase, Listener listener);
    void removeListeners(PointerPhase phase);
    int listenerCount(PointerPhase phase) const;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;

  private:
    static constexpr int kPhaseCount = 6;
    Event<const PointerEvent&>& listeners(PointerPhase phase);
    const Event<const PointerEvent&>& listeners(PointerPhase phase) const;

    std::array<Event<const PointerEvent&>, kPhaseCount> events_;
};

} // namespace eng
