#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class Text;
}

namespace game {

class GameManager;

// The timed-mode clock of a forklift level. Exists only while the stored "GameMode" is
// "TimeMode": otherwise it deactivates its own object when created. Each frame it shows
// TimerValue ("n2": 1,234.50) and then, while TimedMode, runs one clock step, so the text
// shows the previous frame's value. At zero it calls GameOver on _gamemanager, again in every
// later frame (the game is paused by then, so the value stays 0).
class TimerScript : public eng::Component {
  public:
    // The latest created clock; null once it is destroyed.
    static inline eng::Ref<TimerScript> Instance;

    float TimerValue = 0.f; // seconds left (the scene sets the starting value)
    eng::Ref<eng::Text> txtTimer; // shows TimerValue
    bool TimedMode = false; // the clock is running
    eng::Ref<GameManager> _gamemanager; // receives GameOver at zero

    void onCreate() override;
    void onFrame() override;

    // One clock step: TimerValue minus the frame time; at or below 0: 0 and GameOver.
    void Timer();
};

} // namespace game
