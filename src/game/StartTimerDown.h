#pragma once

#include "platform/core/Component.h"

namespace game {

// The pick-up trigger of a forklift level: the fork platform (tag "ForkPlatform") entering it
// takes a cargo item. Entering starts the timed-mode clock, points the guide arrow at the
// finish marker and, at the first entry since the last delivery, shows the marker. Leaving
// points the arrow back at the cargo. The object needs a trigger collider.
class StartTimerDown : public eng::Component {
  public:
    // Entries of the fork platform into any pick-up trigger since the last delivery (cleared
    // by the finish marker). Shared by all pick-up triggers; reset when a level's
    // SpawnCargoRandom is created.
    static inline int count = 0;

    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerLeave(eng::Collider& other) override;
};

} // namespace game
