#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace eng {
class GameObject;
class Text;
} // namespace eng

namespace game {

// A whole-second level countdown: from its first run, timeLeft drops by one every second of
// game time, without end (it goes on below zero). While timeLeft <= 0 each frame shows
// finishmenu and hides kontroller. The count is shown in every frame.
class timer : public eng::Component {
  public:
    int timeLeft = 60; // whole seconds left
    eng::Ref<eng::Text> countdown; // shows timeLeft
    eng::Ref<eng::GameObject> finishmenu; // shown when timeLeft reaches 0
    eng::Ref<eng::GameObject> kontroller; // on-screen controls, hidden when timeLeft reaches 0

    // Starts the countdown routine and sets the time scale to 1.
    void onFirstRun() override;
    void onFrame() override;

  private:
    eng::Routine LoseTime();
};

} // namespace game
