#pragma once

#include "platform/core/Engine.h"
#include "support/SceneFixture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace scenes::test {

// The game's build list in an engine, played at 60 frames a second, with helpers that act as
// a player does: tapping widgets by name (pointer down, up and click on the widget's object)
// and reading what the screen shows. Stored settings live in `settingsFile` when given (for
// restarts), in memory otherwise.
class GameScenes {
  public:
    static constexpr float kFrame = 1.f / 60.f;

    explicit GameScenes(std::filesystem::path settingsFile = {});

    eng::Engine& engine() { return *engine_; }
    eng::ScriptedInputSource& keys() { return keys_; }
    const eng::LogCapture& log() const { return log_; }

    // Loads the scene and runs one frame.
    void start(std::string_view scene);
    void run(int frameCount);
    void runSeconds(float seconds) { run(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Taps the shown widget of that name and runs two frames (a scene load it asks for is
    // applied by then); false when no such widget is shown.
    bool tap(std::string_view name);
    // The shown (active) object of that name, or null.
    eng::GameObject* shown(std::string_view name) const;
    // The text of the shown text widget of that name; empty when not shown.
    std::string text(std::string_view name) const;
    const std::string& activeScene() const { return engine_->scenes().activeName(); }
    // Log lines other than the game's own progress lines (delivery counts, the pedals' lines).
    std::vector<std::string> unexpectedLog() const;

  private:
    eng::LogCapture log_;
    eng::ScriptedInputSource keys_;
    std::unique_ptr<eng::Engine> engine_;
};

} // namespace scenes::test
