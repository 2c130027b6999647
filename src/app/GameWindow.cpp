/*
 * Brings up SDL, an OpenGL context, GLEW and Dear ImGui in that order, each step building on the
 * ones before. open fills a GameWindow as it goes, so when a later step fails the destructor
 * releases just what was reached. Failures before that object exists call SDL_Quit themselves.
 * Once open, the object answers size queries, switches vertical sync and swaps the buffers.
 */
#include "app/GameWindow.h"

#include <GL/glew.h>
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <filesystem>

namespace app {

namespace {

constexpr const char* kWidgetFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float kWidgetFontPixels = 32.f; // drawn smaller or larger as each text asks
// Latin with its first extension, so the word table's Turkish (ı, ş, ğ, İ) draws as letters.
constexpr ImWchar kWidgetGlyphs[] = {0x0020, 0x017F, 0};

} // namespace

std::unique_ptr<GameWindow> GameWindow::open(const char* title, int width, int height,
                                             std::string& error) {
    // Stop signals are the runner's (StopSignals), not turned into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; only take them when asked
    // for by name.
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    // SDL_VIDEODRIVER=dummy opens a window, while a silent fallback to dummy is refused. The null
    // test comes first because a std::string cannot be compared with a null pointer.
    if ((driver == "offscreen" || driver == "dummy") &&
        (requested == nullptr || driver != requested)) {
        error = "only the " + driver + " video driver, which shows nothing";
        SDL_Quit();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    std::unique_ptr<GameWindow> window(new GameWindow());
    window->window_ =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->window_ == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (window->context_ == nullptr) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->window_, window->context_);
    // Without this GLEW may leave functions unloaded under a core context.
    glewExperimental = GL_TRUE;
    const GLenum glew = glewInit();
    // GLEW probes GLX; under a core context that may report a harmless error with the
    // functions loaded all the same.
    if (glew != GLEW_OK && glCreateShader == nullptr) {
        error = std::string("OpenGL functions cannot be loaded: ") +
                reinterpret_cast<const char*>(glewGetErrorString(glew));
        return nullptr;
    }
    // Empties the error flags left by GLEW's probing, so that later checks do not blame their own
    // calls for them.
    while (glGetError() != GL_NO_ERROR) {
    }
    window->glDescription_ = std::string("OpenGL ") +
                             reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
                             reinterpret_cast<const char*>(glGetString(GL_RENDERER));

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving its window layout to a file.
    io.IniFilename = nullptr;
    ImGui::StyleColorsDark();
    // The first font added becomes ImGui's default, so the built-in one has to precede the widget
    // font.
    io.Fonts->AddFontDefault();
    // With an error_code, exists reports a failure as false instead of throwing; widgetFont_ then
    // stays null.
    std::error_code missing;
    if (std::filesystem::exists(kWidgetFontFile, missing)) {
        window->widgetFont_ = io.Fonts->AddFontFromFileTTF(kWidgetFontFile, kWidgetFontPixels,
                                                           nullptr, kWidgetGlyphs);
    }
    ImGui_ImplSDL2_InitForOpenGL(window->window_, window->context_);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    window->imgui_ = true;
    window->setVsync(true);
    return window;
}

GameWindow::~GameWindow() {
    // Teardown runs in reverse: ImGui's OpenGL backend deletes its objects while the context still
    // exists, and the context goes before its window.
    if (imgui_) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    SDL_Quit();
}

int GameWindow::width() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GameWindow::height() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

int GameWindow::logicalWidth() const {
    int w = 0;
    SDL_GetWindowSize(window_, &w, nullptr);
    return w;
}

int GameWindow::logicalHeight() const {
    int h = 0;
    SDL_GetWindowSize(window_, nullptr, &h);
    return h;
}

void GameWindow::setVsync(bool on) {
    const int wanted = on ? 1 : 0;
    // vsync_ starts at -1, which matches neither value, so the first call reaches SDL; repeating
    // the same setting does nothing.
    if (vsync_ != wanted) {
        vsync_ = wanted;
        SDL_GL_SetSwapInterval(wanted);
    }
}

void GameWindow::swap() {
    SDL_GL_SwapWindow(window_);
}

} // namespace app
