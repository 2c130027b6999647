#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace eng {

// The running program as the game sees it: version text, pause state, quit request and opening
// web addresses in the system browser.
class Application {
  public:
    std::string version = "0.1"; // a decimal number: the update prompt compares it as one

    bool isPaused() const { return paused_; }
    bool quitRequested() const { return quitRequested_; }
    void quit() { quitRequested_ = true; }
    // An on-screen pause button asks the program for its pause menu; the window takes the
    // request (a headless run has no menu and leaves it).
    void requestPauseMenu() { pauseMenuRequested_ = true; }
    bool takePauseMenuRequest() { return std::exchange(pauseMenuRequested_, false); }
    // A menu's settings button asks for the program's settings page alone, the same way.
    void requestSettingsPage() { settingsPageRequested_ = true; }
    bool takeSettingsPageRequest() { return std::exchange(settingsPageRequested_, false); }

    // Opens an http or https address in the system browser, without a shell. Anything else
    // (other schemes, control characters, an empty text) is refused with a log line. Returns
    // whether the address was handed to the browser.
    bool openUrl(std::string_view url);
    static bool isWebAddress(std::string_view url);
    // What openUrl hands a valid address to; by default xdg-open. Tests replace it.
    std::function<bool(const std::string&)> urlOpener;
    const std::string& lastOpenedUrl() const { return lastOpenedUrl_; }

  private:
    friend class Engine;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool pauseMenuRequested_ = false;
    bool settingsPageRequested_ = false;
    std::string lastOpenedUrl_;
};

} // namespace eng
