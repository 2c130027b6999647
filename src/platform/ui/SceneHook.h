#pragma once

#include "platform/ui/Event.h"

#include <functional>

namespace eng {

// A parameterless event field whose listeners the scene binds; firing calls every bound
// listener in order of binding. A listener bound while the hook fires first runs at the next
// firing; clearing while it fires stops the remaining calls. Not a component: a plain member
// of the component that owns the hook. Not synchronised: fire it from one thread at a time.
class SceneHook {
  public:
    void bind(std::function<void()> listener) { event_.addListener(std::move(listener)); }
    void fire() const { event_.invoke(); }
    void clear() { event_.removeAllListeners(); }
    int listenerCount() const { return event_.listenerCount(); }

  private:
    Event<> event_;
};

} // namespace eng
