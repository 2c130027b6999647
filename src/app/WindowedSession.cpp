#include "app/WindowedSession.h"

#include "app/CanvasMapping.h"
#include "app/GameWindow.h"
#include "keys/KeyController.h"
#include "platform/core/Engine.h"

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

WindowedSession::WindowedSession(eng::Engine& engine, GameWindow& window, KeyRemap layout,
                                 bool sound)
    : engine_(engine), window_(window), layoutInput_(engine, devices_, std::move(layout)),
      painter_(window.widgetFont()), audio_(sound) {
    devices_.gamepads().openAll();
    engine_.setInputSource(&layoutInput_);
    engine_.setRenderer([this] { render(); });
}

WindowedSession::~WindowedSession() {
    audio_.stopAll();
    engine_.setRenderer({});
    engine_.setInputSource(nullptr);
    SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_ShowCursor(SDL_ENABLE);
}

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
    devices_.setSuspended(pause_.isOpen());
    routePointer();
    const Clock::time_point start = Clock::now();
    engine_.advanceFrame(wallSeconds);
    lastFrameSeconds_ = secondsSince(start);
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
            sendPause(minimised_ || unfocused_);
        } else if (event.type == SDL_KEYDOWN && event.key.repeat == 0 &&
                   event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) {
            pause_.toggle(engine_);
            pointer_.cancel();
        }
        devices_.handleEvent(event);
    }
    engine_.screen().setSize(window_.logicalWidth(), window_.logicalHeight());
    devices_.setWindowHeight(window_.logicalHeight());
}

void WindowedSession::routePointer() {
    const bool locked = engine_.input().cursorLock() == eng::CursorLockMode::Locked;
    if (scripted_ != nullptr || pause_.isOpen() || locked || ImGui::GetIO().WantCaptureMouse) {
        pointer_.cancel();
        return;
    }
    int x = 0;
    int y = 0;
    const Uint32 buttons = SDL_GetMouseState(&x, &y);
    CanvasMapping canvas;
    canvas.windowWidth = static_cast<float>(window_.logicalWidth());
    canvas.windowHeight = static_cast<float>(window_.logicalHeight());
    pointer_.update(engine_, canvas.toCanvas({static_cast<float>(x), static_cast<float>(y)}),
                    (buttons & SDL_BUTTON_LMASK) != 0);
}

void WindowedSession::render() {
    const Clock::time_point start = Clock::now();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();

    renderer_.render(engine_, window_.width(), window_.height());
    CanvasMapping canvas;
    canvas.windowWidth = static_cast<float>(window_.logicalWidth());
    canvas.windowHeight = static_cast<float>(window_.logicalHeight());
    painter_.draw(engine_, canvas, *ImGui::GetBackgroundDrawList());
    const game::KeyController* keys = layoutInput_.keyController();
    if (keys == nullptr && pause_.isOpen()) {
        keys = engine_.findObjectOfType<game::KeyController>(); // scripted runs skip the layout
    }
    pause_.draw(engine_, keys, canvas.windowWidth, canvas.windowHeight);

    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    audio_.sync(engine_);
    lastRenderSeconds_ = secondsSince(start);
}

void WindowedSession::applyCursor() {
    eng::CursorLockMode lock = engine_.input().cursorLock();
    bool visible = engine_.input().cursorVisible();
    if (pause_.isOpen() || scripted_ != nullptr) {
        lock = eng::CursorLockMode::None;
        visible = true;
    }
    if (appliedLock_ != static_cast<int>(lock)) {
        appliedLock_ = static_cast<int>(lock);
        SDL_SetRelativeMouseMode(lock == eng::CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowGrab(window_.handle(),
                          lock == eng::CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    }
    if (appliedVisible_ != (visible ? 1 : 0)) {
        appliedVisible_ = visible ? 1 : 0;
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    }
}

} // namespace app
