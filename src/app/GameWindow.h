#pragma once

#include <memory>
#include <string>

struct SDL_Window;
struct ImFont;

namespace app {

// The game's window: SDL2 video, an OpenGL 3.3 core context loaded with GLEW, and Dear ImGui
// on SDL2 and OpenGL3 backends. One per process. Main thread only.
class GameWindow {
  public:
    // A window of `width` x `height` pixels, or null with the reason in `error` when there is
    // no display or no OpenGL 3.3 core context.
    static std::unique_ptr<GameWindow> open(const char* title, int width, int height,
                                            std::string& error);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    SDL_Window* handle() const { return window_; }
    // Drawable size in pixels (what OpenGL draws into).
    int width() const;
    int height() const;
    // Window size in screen coordinates (what mouse positions and ImGui use).
    int logicalWidth() const;
    int logicalHeight() const;
    // Vertical sync on (paced by the display) or off.
    void setVsync(bool on);
    void swap();
    // The font for widget texts: DejaVu Sans when installed, else ImGui's own.
    ImFont* widgetFont() const { return widgetFont_; }
    // "OpenGL <version> on <renderer>".
    const std::string& glDescription() const { return glDescription_; }

  private:
    GameWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool imgui_ = false;
    int vsync_ = -1;
    ImFont* widgetFont_ = nullptr;
    std::string glDescription_;
};

} // namespace app
