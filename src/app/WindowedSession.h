#pragma once

#include "app/AdOverlay.h"
#include "app/AudioPlayer.h"
#include "app/KeyLayoutInput.h"
#include "app/PauseOverlay.h"
#include "app/PictureTextures.h"
#include "app/SaveProblemBanner.h"
#include "app/SceneRenderer.h"
#include "app/SdlInputSource.h"
#include "app/WidgetPainter.h"
#include "platform/ui/PointerRouter.h"

#include <filesystem>
#include <memory>
#include <utility>

namespace eng {
class Engine;
} // namespace eng

union SDL_Event;

namespace app {

class GameWindow;

// Plays an engine in the window, one frame per call: the window's events (input devices,
// Esc for the pause overlay, closing, minimising as application pause), on-screen widget
// pointers, the engine frame — whose render phase draws the scene, the widgets and the
// overlay and syncs the sounds — and then the cursor lock and visibility that the game asked
// for. The session installs itself as the engine's renderer and input source and removes
// itself when destroyed. Main thread only.
class WindowedSession {
  public:
    // `sound`: play the audio sources on the current OpenAL context (see AudioDevice).
    WindowedSession(eng::Engine& engine, GameWindow& window, KeyRemap layout, bool sound);
    WindowedSession(const WindowedSession&) = delete;
    WindowedSession& operator=(const WindowedSession&) = delete;
    ~WindowedSession();

    // Feeds the engine from `source` (a scenario's script) in place of the window's devices;
    // the user's key layout and the on-screen pointer are then left out.
    void useScriptedInput(eng::InputSource& source);

    // One frame of `wallSeconds`. False once the window was closed or the game asked to quit.
    bool frame(float wallSeconds);
    void present();

    PauseOverlay& pause() { return pause_; }
    // Where keys rebound in the settings are kept (the key file the game reads at start).
    void setKeyFile(std::filesystem::path file) { layoutInput_.setKeyFile(std::move(file)); }
    // Seconds the last frame spent in the engine frame as a whole, and in its render phase
    // (drawing, widgets, sound sync) alone.
    float lastFrameSeconds() const { return lastFrameSeconds_; }
    float lastRenderSeconds() const { return lastRenderSeconds_; }
    int lastDrawnShapes() const { return renderer_.drawnShapes(); }
    const SceneRenderer& sceneRenderer() const { return renderer_; }
    const PictureTextures& pictureTextures() const { return pictureTextures_; }
    const AdOverlay& adOverlay() const { return adOverlay_; }
    const SaveProblemBanner& saveProblemBanner() const { return saveBanner_; }

  private:
    void pollEvents();
    // Tells the game it went to the background (minimised, unfocused or quitting) or came back.
    void sendPause(bool paused);
    void routePointer();
    // Delivers one press or release of the primary button as it happened, so that a click
    // shorter than a frame still reaches its widget.
    void routePointerEvent(bool down);
    void trackPointer(const SDL_Event& event);
    bool pointerBlocked() const;
    // The orbit cameras ask for a locked cursor: the window keeps it free for the on-screen
    // controls and turns the camera only while the right mouse button is held.
    bool orbitWanted() const;
    bool turningCamera() const;
    void render();
    void applyCursor();
    // The player's settings on the devices, the window and the sound.
    void applySettings(const PlayerSettings& settings);
    void applyMix();
    void toggleFullscreen();

    eng::Engine& engine_;
    GameWindow& window_;
    SdlInputSource devices_;
    KeyLayoutInput layoutInput_;
    eng::InputSource* scripted_ = nullptr;
    SceneRenderer renderer_;
    PictureTextures pictureTextures_;
    WidgetPainter painter_;
    AdOverlay adOverlay_;
    AudioPlayer audio_;
    eng::PointerRouter pointer_;
    PauseOverlay pause_;
    SaveProblemBanner saveBanner_;
    PlayerSettings settings_;
    // The pointer as the window's events tell it: position in window pixels, buttons held.
    eng::Vec2 pointerWindow_{0.f};
    bool leftHeld_ = false;
    bool rightHeld_ = false;
    bool closed_ = false;
    bool minimised_ = false;
    bool unfocused_ = false;
    bool pauseSent_ = false; // the game was told it went to the background
    int appliedLock_ = -1;
    int appliedVisible_ = -1;
    float lastFrameSeconds_ = 0.f;
    float lastRenderSeconds_ = 0.f;
};

} // namespace app
