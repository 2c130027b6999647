#pragma once

#include <string>
#include <string_view>

namespace eng {
class Engine;
class ScriptedInputSource;
} // namespace eng

namespace app {

enum class ScenarioStatus { Running, Succeeded, Failed };

// A scripted play-through of a level: it starts in a scene and then, once per frame, looks at
// what a player would see and presses keys or on-screen controls, never setting component
// state directly.
class Scenario {
  public:
    virtual ~Scenario() = default;
    virtual std::string_view name() const = 0;
    virtual std::string_view scene() const = 0;
    // Called once before the scene loads, to set up what the run plays against (the services).
    virtual void prepare(eng::Engine& /*engine*/) {}
    // Called once per frame before the frame runs.
    virtual ScenarioStatus update(eng::Engine& engine, eng::ScriptedInputSource& input) = 0;
    // One line for the end of the run: what was reached, or why it failed.
    virtual std::string summary(const eng::Engine& engine) const = 0;
};

} // namespace app
