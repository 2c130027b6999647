#pragma once

namespace eng {
class Engine;
} // namespace eng

namespace game {
class KeyController;
} // namespace game

namespace app {

// The pause screen of the window, opened with Esc: it stops game time (time scale 0) and
// lists the level's key layout with Resume and Quit buttons. Resume (or Esc again) restores
// the time scale the game had when the overlay opened; Quit asks the application to quit.
// draw() needs a current ImGui frame. Main thread only.
class PauseOverlay {
  public:
    bool isOpen() const { return open_; }
    void open(eng::Engine& engine);
    void resume(eng::Engine& engine);
    void toggle(eng::Engine& engine);
    // `keys`: the level's key record, or null when it has none.
    void draw(eng::Engine& engine, const game::KeyController* keys, float windowWidth,
              float windowHeight);

  private:
    bool open_ = false;
    float savedTimeScale_ = 1.f;
};

} // namespace app
