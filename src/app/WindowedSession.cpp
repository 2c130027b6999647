/*
 * Runs a game session in a window by pumping SDL events into the engine, the pause overlay and the
 * ad cards, then advancing the engine. Control enters at frame(), which drains the events, opens
 * requested menus and gates the input before the engine frame. That frame calls back into
 * render(), which draws the scene, the widgets and the overlays and then syncs the audio. The
 * pointer state gathered from events, together with any open card, decides whether a click reaches
 * the game. Settings go through applySettings() to the devices, the window and the mix.
 */
#include "app/WindowedSession.h"

#include "app/CanvasMapping.h"
#include "app/GameWindow.h"
#include "app/SdlKeyTable.h"
#include "keys/KeyController.h"
#include "platform/core/Engine.h"
#include "scenes/menu/GameLevels.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <chrono>
#include <utility>

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

float secondsSince(Clock::time_point start) {
    return std::chrono::duration<float>(Clock::now() - start).count();
}

} // namespace

// Members are built in the order the class declares them, so devices_ exists before layoutInput_
// takes it, and pictureTextures_ before the painter and the ad overlay do.
WindowedSession::WindowedSession(eng::Engine& engine, GameWindow& window, KeyRemap layout,
                                 bool sound)
    : engine_(engine), window_(window), layoutInput_(engine, devices_, std::move(layout)),
      painter_(pictureTextures_, window.widgetFont()),
      adOverlay_(pictureTextures_, window.widgetFont()), audio_(sound), pause_(layoutInput_) {
    devices_.gamepads().openAll();
    engine_.setInputSource(&layoutInput_);
    engine_.setRenderer([this] { render(); });
    pause_.onSettingsChanged = [this](const PlayerSettings& settings) { applySettings(settings); };
    pause_.onButton = [this] { audio_.playClick(); };
    if (renderer_.softwareRasteriser()) {
        pause_.qualityNote = "Software renderer: no anti-aliasing at any level";
    }
    // settings_ still holds its defaults here, so the window mode is switched only if the stored
    // flag differs from the default one.
    applySettings(PlayerSettings::load(engine_.settings()));
}

void WindowedSession::applySettings(const PlayerSettings& settings) {
    // Must be compared before settings_ is overwritten; a change of volume or sensitivity alone
    // then leaves the window mode untouched.
    const bool windowChanges = settings.fullscreen != settings_.fullscreen;
    settings_ = settings;
    devices_.setMouseLook(settings.mouseSensitivity, settings.invertY);
    if (windowChanges) {
        SDL_SetWindowFullscreen(window_.handle(),
                                settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    applyMix();
}

void WindowedSession::toggleFullscreen() {
    // Works on a copy, so that applySettings() still finds the old flag in settings_ and notices
    // the change.
    PlayerSettings settings = settings_;
    settings.fullscreen = !settings.fullscreen;
    settings.save(engine_.settings());
    applySettings(settings);
}

// The sound and music switches may change in the game's own settings panels at any time.
void WindowedSession::applyMix() {
    AudioPlayer::Mix mix;
    mix.master = settings_.masterVolume;
    mix.effects = settings_.effectsVolume;
    mix.music = settings_.musicVolume;
    mix.sound = PlayerSettings::soundOn(engine_.settings());
    mix.musicOn = PlayerSettings::musicOn(engine_.settings());
    const AudioPlayer::Mix& now = audio_.mix();
    // A field added to the mix must join this comparison, or a change to it alone would not reach
    // the player.
    if (mix.master != now.master || mix.effects != now.effects || mix.music != now.music ||
        mix.sound != now.sound || mix.musicOn != now.musicOn) {
        audio_.setMix(mix);
    }
}

// The engine is held by reference and outlives the session, so the render callback, which captures
// this, and the input source must be taken out of it here.
WindowedSession::~WindowedSession() {
    audio_.stopAll();
    engine_.setRenderer({});
    engine_.setInputSource(nullptr);
    SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_ShowCursor(SDL_ENABLE);
}

// A non-null scripted_ also keeps the menus closed, blocks the pointer and leaves the cursor free.
// Only the pointer is kept, so the source must outlive its use here.
void WindowedSession::useScriptedInput(eng::InputSource& source) {
    scripted_ = &source;
    engine_.setInputSource(&source);
}

bool WindowedSession::frame(float wallSeconds) {
    pollEvents();
    if (closed_) {
        sendPause(true);
        return false;
    }
    if (engine_.application().takePauseMenuRequest() && scripted_ == nullptr) {
        pause_.open(engine_);
        pointer_.cancel();
    }
    if (engine_.application().takeSettingsPageRequest() && scripted_ == nullptr) {
        pause_.openSettings(engine_);
        pointer_.cancel();
    }
    // Read after the events and the menu requests, so a card opened in this frame already holds
    // back the input of this frame's engine step.
    devices_.setSuspended(pause_.isOpen() || adOverlay_.cardShown()); // nothing under a card
    // With the cursor lock requested and the right button up, motion is withheld and the camera
    // stands still; with the button down, or with no lock requested, it is reported.
    devices_.setMotionReported(!orbitWanted() || turningCamera());
    routePointer();
    const Clock::time_point start = Clock::now();
    engine_.advanceFrame(wallSeconds);
    lastFrameSeconds_ = secondsSince(start);
    // Comes after the engine frame so that it follows the lock and visibility the game asked for
    // in this same frame.
    applyCursor();
    if (engine_.application().quitRequested()) {
        sendPause(true);
        return false;
    }
    return true;
}

void WindowedSession::sendPause(bool paused) {
    if (paused != pauseSent_) {
        pauseSent_ = paused;
        engine_.notifyApplicationPause(paused);
    }
}

void WindowedSession::present() {
    window_.swap();
}

void WindowedSession::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        if (event.type == SDL_QUIT) {
            closed_ = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            const auto kind = event.window.event;
            if (kind == SDL_WINDOWEVENT_MINIMIZED) {
                minimised_ = true;
            } else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_SHOWN) {
                minimised_ = false;
            } else if (kind == SDL_WINDOWEVENT_FOCUS_LOST) {
                unfocused_ = true;
            } else if (kind == SDL_WINDOWEVENT_FOCUS_GAINED) {
                unfocused_ = false;
            }
            // The game counts as paused until both flags clear. Minimising and then losing focus
            // sends one pause; restoring alone still yields true and sends nothing, and the
            // regained focus sends the resume.
            sendPause(minimised_ || unfocused_);
        } else if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && pause_.waitingForKey()) {
            // This branch stands before those for Esc and F11, so while a binding waits for its
            // key, these two go to the binding as well.
            pause_.keyPressed(keyCodeForScancode(event.key.keysym.scancode));
            continue; // the new key of a binding is not also a game key
        } else if (event.type == SDL_KEYDOWN && event.key.repeat == 0 &&
                   event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) {
            if (adOverlay_.cardShown()) {
                adOverlay_.escape(engine_); // closes a card that may close, as a back key
            } else {
                pause_.escape(engine_);
            }
            // Esc may have opened or closed something under a held pointer, so a press in progress
            // is dropped.
            pointer_.cancel();
        } else if (event.type == SDL_KEYDOWN && event.key.repeat == 0 &&
                   event.key.keysym.scancode == SDL_SCANCODE_F11) {
            toggleFullscreen();
        }
        trackPointer(event);
        devices_.handleEvent(event);
    }
    engine_.screen().setSize(window_.logicalWidth(), window_.logicalHeight());
    devices_.setWindowHeight(window_.logicalHeight());
}

bool WindowedSession::orbitWanted() const {
    return scripted_ == nullptr && !pause_.isOpen() &&
           engine_.input().cursorLock() == eng::CursorLockMode::Locked;
}

bool WindowedSession::turningCamera() const {
    return orbitWanted() && rightHeld_;
}

void WindowedSession::trackPointer(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        pointerWindow_ = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        pointerWindow_ = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
        if (event.button.button == SDL_BUTTON_LEFT) {
            leftHeld_ = down;
            routePointerEvent(down);
        } else if (event.button.button == SDL_BUTTON_RIGHT) {
            rightHeld_ = down;
        }
        break;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // A button let go while another window has the focus may not be reported here, and
            // would otherwise stay held.
            leftHeld_ = rightHeld_ = false;
        }
        break;
    default:
        break;
    }
}

bool WindowedSession::pointerBlocked() const {
    return scripted_ != nullptr || adOverlay_.cardShown() || pause_.isOpen() || turningCamera() ||
           ImGui::GetIO().WantCaptureMouse;
}

void WindowedSession::routePointerEvent(bool down) {
    // The ad overlay is offered the event before the blocking test, because a shown card itself
    // blocks the pointer and would otherwise never get its own clicks.
    if (scripted_ == nullptr && adOverlay_.pointer(engine_, pointerWindow_, down)) {
        pointer_.cancel();
        return;
    }
    if (pointerBlocked()) {
        // No cancel is needed here: routePointer() runs later in the frame and cancels while the
        // pointer is blocked.
        return;
    }
    CanvasMapping canvas;
    canvas.windowWidth = static_cast<float>(window_.logicalWidth());
    canvas.windowHeight = static_cast<float>(window_.logicalHeight());
    pointer_.update(engine_, canvas.toCanvas(pointerWindow_), down);
    if (down && pointer_.pressedObject() != nullptr) {
        audio_.playClick();
    }
}

void WindowedSession::routePointer() {
    if (pointerBlocked()) {
        pointer_.cancel();
        return;
    }
    CanvasMapping canvas;
    canvas.windowWidth = static_cast<float>(window_.logicalWidth());
    canvas.windowHeight = static_cast<float>(window_.logicalHeight());
    // Presses and releases came as events; this follows a held pointer's moves.
    pointer_.update(engine_, canvas.toCanvas(pointerWindow_), leftHeld_);
}

void WindowedSession::render() {
    const Clock::time_point start = Clock::now();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The ImGui frame has to be open before the painter and the overlays ask for its draw lists.
    ImGui::NewFrame();

    // The scene gets width() and height(), while the widgets and overlays are laid out in the
    // logical size, which the pointer mapping uses too.
    renderer_.render(engine_, window_.width(), window_.height());
    CanvasMapping canvas;
    canvas.windowWidth = static_cast<float>(window_.logicalWidth());
    canvas.windowHeight = static_cast<float>(window_.logicalHeight());
    painter_.draw(engine_, canvas, *ImGui::GetBackgroundDrawList());
    adOverlay_.draw(engine_, canvas, *ImGui::GetBackgroundDrawList(),
                    *ImGui::GetForegroundDrawList(), scripted_ == nullptr);
    const game::KeyController* keys = layoutInput_.keyController();
    if (keys == nullptr && pause_.isOpen()) {
        keys = engine_.findObjectOfType<game::KeyController>(); // scripted runs skip the layout
    }
    pause_.draw(engine_, keys, canvas.windowWidth, canvas.windowHeight, window_.widgetFont());
    // Unscaled time keeps the banner's clock running while the game's time scale is 0.
    saveBanner_.update(engine_.settings(), engine_.time().unscaledDeltaTime());
    saveBanner_.draw(canvas.windowWidth, window_.widgetFont());

    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    applyMix();
    // The menus have their own tune, the levels theirs.
    const std::string& scene = engine_.scenes().activeName();
    const bool menus =
        scene == scenes::scene_names::kMenu || scene == scenes::scene_names::kLevelSelect;
    audio_.playMusic(menus ? "music menu" : "music level");
    audio_.sync(engine_);
    lastRenderSeconds_ = secondsSince(start);
}

void WindowedSession::applyCursor() {
    eng::CursorLockMode lock = engine_.input().cursorLock();
    bool visible = engine_.input().cursorVisible();
    if (pause_.isOpen() || scripted_ != nullptr) {
        lock = eng::CursorLockMode::None;
        visible = true;
    } else if (orbitWanted()) {
        // The game's lock request is narrowed to the time the right button is down; otherwise the
        // cursor stays free and visible for the on-screen controls.
        const bool turning = turningCamera();
        lock = turning ? eng::CursorLockMode::Locked : eng::CursorLockMode::None;
        visible = !turning;
    }
    if (appliedLock_ != static_cast<int>(lock)) {
        appliedLock_ = static_cast<int>(lock);
        // Both modes are set on each change, so going from Locked to Confined ends relative mode
        // and starts the grab, and going to None ends both.
        SDL_SetRelativeMouseMode(lock == eng::CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowGrab(window_.handle(),
                          lock == eng::CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    }
    // appliedVisible_ starts at -1, which equals neither 0 nor 1, so the first frame sets the
    // cursor and later ones call SDL only on a change.
    if (appliedVisible_ != (visible ? 1 : 0)) {
        appliedVisible_ = visible ? 1 : 0;
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    }
}

} // namespace app
