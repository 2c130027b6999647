#pragma once

#include "platform/core/Component.h"

namespace game {

// A repeating diagnostic tick: logs "Timer is done" once more than waitTime seconds of game
// time have gathered since the last tick.
class counters : public eng::Component {
  public:
    float waitTime = 1.f; // tick period, seconds

  private:
    float timer = 0.f; // seconds since the last tick

  public:
    void onFrame() override;

  private:
    friend struct countersTestAccess;
};

} // namespace game
