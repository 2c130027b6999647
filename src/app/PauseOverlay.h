#pragma once

#include "app/PlayerSettings.h"
#include "platform/input/KeyCode.h"

#include <functional>
#include <string>

struct ImFont;

namespace eng {
class Engine;
} // namespace eng

namespace game {
class KeyController;
} // namespace game

namespace app {

class KeyLayoutInput;
struct ControlKey;

// The one pause menu of every scene, opened with Esc or an on-screen pause button: it stops
// game time (time scale 0) and offers Resume, Restart, Controls (the scene's keys and buttons
// in plain words), Settings (sound, music and volumes, the mouse, the window, graphics
// quality and the keys, rebound by pressing a new one), Main menu and Quit, which asks first.
// Resume (or Esc on the first page) gives back the time scale the game had; Restart and Main
// menu load at time scale 1. draw() needs a current ImGui frame. Main thread only.
class PauseOverlay {
  public:
    enum class Page { Menu, Controls, Settings, ConfirmQuit };

    // `layout`: where rebound keys go (the running level's record and the key file).
    explicit PauseOverlay(KeyLayoutInput& layout) : layout_(layout) {}

    bool isOpen() const { return open_; }
    Page page() const { return page_; }
    void open(eng::Engine& engine);
    void resume(eng::Engine& engine);
    // Esc: back to the first page from the others, and from the first page back to the game.
    void escape(eng::Engine& engine);
    void restart(eng::Engine& engine);
    void toMainMenu(eng::Engine& engine);
    void showPage(Page page) { page_ = page; }

    // A binding waits for its new key: the next key pressed goes to it (Esc keeps the old).
    bool waitingForKey() const { return rebinding_ != nullptr; }
    // Picks the binding `field` (of the control named `words`) to take the next key pressed.
    void chooseBinding(eng::KeyCode game::KeyController::*field, const char* words);
    void keyPressed(eng::KeyCode key);

    // Called with the player's settings whenever the settings page changes one.
    std::function<void(const PlayerSettings&)> onSettingsChanged;
    // Called for every button the menu takes (the click sound).
    std::function<void()> onButton;
    // A line under the graphics quality on what this computer's driver leaves out, or empty.
    std::string qualityNote;

    // `keys`: the scene's key record, or null; `font`: the font for the menu's words.
    void draw(eng::Engine& engine, const game::KeyController* keys, float windowWidth,
              float windowHeight, ImFont* font);

  private:
    bool button(const char* label, float width);
    void drawMenu(eng::Engine& engine, float width);
    void drawControls(eng::Engine& engine, const game::KeyController* keys);
    void drawSettings(eng::Engine& engine, const game::KeyController* keys);
    void drawKeys(const game::KeyController& keys);
    void drawConfirmQuit(eng::Engine& engine, float width);

    KeyLayoutInput& layout_;
    bool open_ = false;
    Page page_ = Page::Menu;
    float savedTimeScale_ = 1.f;
    PlayerSettings settings_;
    eng::KeyCode game::KeyController::*rebinding_ = nullptr;
    const char* rebindingWords_ = "";
    bool rebindFailed_ = false;
};

} // namespace app
