#pragma once

#include "app/Scenario.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Engine;
}

namespace app {

class ScriptedPlayer;

enum class StepStatus { Running, Done, Failed };

// What a step sees each frame.
struct StepFrame {
    eng::Engine& engine;
    ScriptedPlayer& player;
    float stepSeconds; // game time since the step began
    int stepFrames; // frames since the step began (0 on its first frame)
    std::string& failure; // a step that fails writes why here
};

// A scripted play-through as an ordered list of steps, each run once per frame until it is
// done, fails, or runs past its time limit. Progress lines ("scenario: <step>" with the game
// time) go to the log as each step begins.
class StepSequence {
  public:
    using Step = std::function<StepStatus(StepFrame&)>;

    void add(std::string description, float timeLimitSeconds, Step step);

    ScenarioStatus update(eng::Engine& engine, ScriptedPlayer& player);

    int stepsDone() const { return current_; }
    int stepCount() const { return static_cast<int>(steps_.size()); }
    // The step being played, or empty once all are done.
    std::string_view currentStep() const;
    // The failing step and the reason, or empty.
    const std::string& failure() const { return failure_; }
    // Why the play-through is not finished: the failure, else "stopped at: <step>"; empty once
    // every step is done.
    std::string unfinished() const;

  private:
    struct Entry {
        std::string description;
        float timeLimit;
        Step run;
    };

    std::vector<Entry> steps_;
    int current_ = 0;
    bool started_ = false;
    double startTime_ = 0.0;
    int frames_ = 0;
    std::string reason_;
    std::string failure_;
};

} // namespace app
