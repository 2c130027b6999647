#pragma once

#include "app/PlayerSettings.h"
#include "app/SceneSettingControls.h"
#include "platform/input/KeyCode.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// quality, the keys, rebound by pressing a new one, and removing ads), Main menu and Quit,
// which asks first.
// Resume (or Esc on the first page) gives back the time scale the game had, unless the game set
// one itself while paused (a prompt that holds time), which then stands; Restart and Main
// menu load at time scale 1. The settings page also opens alone (a menu's settings button):
// then Back and Esc close it. The pages' words are made when a page opens or a key changes,
// so an open page draws without heap allocation. draw() needs a current ImGui frame. Main
// thread only.
class PauseOverlay {
  public:
    enum class Page { Menu, Controls, Settings, ConfirmQuit };

    // `layout`: where rebound keys go (the running level's record and the key file).
    explicit PauseOverlay(KeyLayoutInput& layout);

    bool isOpen() const { return open_; }
    Page page() const { return page_; }
    void open(eng::Engine& engine);
    // The settings page alone, over a menu: Back and Esc close it.
    void openSettings(eng::Engine& engine);
    void resume(eng::Engine& engine);
    // Esc: back to the first page from the others, and from the first page back to the game.
    void escape(eng::Engine& engine);
    void restart(eng::Engine& engine);
    void toMainMenu(eng::Engine& engine);
    void showPage(Page page);
    // The settings page's "Remove ads" (shown once the ad controller exists): no more
    // banners, interstitials, rewarded interstitials or app-open ads, now and at later
    // launches; rewarded ads stay.
    void removeAds();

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

    // Where the last draw put a button wholly in view, in window pixels (origin top left):
    // the button labelled `label`, in the keys table's row `row` when one is given.
    struct ItemRect {
        float left = 0.f, top = 0.f, right = 0.f, bottom = 0.f;
    };
    std::optional<ItemRect> drawnButton(std::string_view label, std::string_view row = {}) const;

  private:
    // A Controls page line: what it does, and the keys or buttons that do it.
    struct ControlRow {
        std::string words;
        std::string keys;
        bool button = false; // an on-screen button's row
    };
    // A keys table row: each binding with its key's name, and a clash with another control.
    struct KeyCell {
        eng::KeyCode game::KeyController::*field = nullptr;
        std::string name;
    };
    struct KeyRow {
        std::string_view words;
        std::array<KeyCell, 4> cells;
        int cellCount = 0;
        const char* clash = nullptr;
    };
    struct DrawnButton {
        const char* label;
        std::string_view row;
        ItemRect rect;
    };

    bool button(const char* label, float width, std::string_view row = {});
    void leavePage(eng::Engine& engine);
    void refreshWords(const eng::Engine& engine, const game::KeyController* keys);
    void drawMenu(eng::Engine& engine, float width);
    void drawControls(eng::Engine& engine);
    // `levelKeys`: the scene has a key record, whose keys the page lists and rebinds.
    void drawSettings(eng::Engine& engine, bool levelKeys);
    void drawKeys();
    void drawConfirmQuit(eng::Engine& engine, float width);

    KeyLayoutInput& layout_;
    bool open_ = false;
    Page page_ = Page::Menu;
    float savedTimeScale_ = 1.f;
    std::uint64_t scaleSetsWhenPaused_ = 0;
    PlayerSettings settings_;
    bool settingsOnly_ = false;
    SceneSettingControls sceneControls_;
    eng::KeyCode game::KeyController::*rebinding_ = nullptr;
    const char* rebindingWords_ = "";
    bool rebindFailed_ = false;
    // The pages' words, made for `wordsFor_` and made again once stale.
    std::vector<ControlRow> controlRows_;
    std::vector<KeyRow> keyRows_;
    const game::KeyController* wordsFor_ = nullptr;
    bool wordsStale_ = true;
    std::vector<DrawnButton> drawn_;
};

} // namespace app
