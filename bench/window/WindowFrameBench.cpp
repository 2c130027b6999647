// Window frame times on the real renderer: run under xvfb-run (software rasteriser) or on a
// desktop. For each quality level, plays the truck-crane level while the scripted operator
// works the crane and the forklift level while the forklift drives, and prints the median and
// 95th percentile of the frame and of its parts: render (scene, widgets, sound sync), swap
// (waiting for the rasteriser to finish) and engine (the engine frame without rendering), and
// the heap allocations (operator new, any thread) per measured frame.
//
//   xvfb-run -a build/bench/window_frame_bench [--frames N] [--levels 0,3] [--warmup N]
//                                              [--screenshots DIR] [--inset 0]
// With --screenshots, the last frame of each run is saved as DIR/SCENE-qLEVEL.png; with
// --inset 0 the crane runs hide the hook inset camera (shown with crane mode).
// LP_NUM_THREADS sets the software rasteriser's threads.

#include "app/GameSetup.h"
#include "app/GameWindow.h"
#include "app/KeyRemap.h"
#include "app/Screenshot.h"
#include "app/WindowedSession.h"
#include "platform/core/Engine.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Camera.h"
#include "scenarios/ScenarioList.h"
#include "support/AllocationCounter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Samples {
    std::vector<double> frame, render, swap, engine;
    long long allocations = 0;
};

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0.0;
    }
    const auto at = values.begin() + static_cast<long>(fraction * (values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at * 1000.0;
}

void report(const char* scene, int level, int shapes, const Samples& s) {
    std::printf("%-10s quality %d  %4d shapes  frame %6.2f / %6.2f ms  render %6.2f / %6.2f  "
                "swap %6.2f / %6.2f  engine %5.2f / %5.2f  (median / p95)  %.2f allocations a "
                "frame\n",
                scene, level, shapes, percentile(s.frame, 0.5), percentile(s.frame, 0.95),
                percentile(s.render, 0.5), percentile(s.render, 0.95), percentile(s.swap, 0.5),
                percentile(s.swap, 0.95), percentile(s.engine, 0.5), percentile(s.engine, 0.95),
                s.frame.empty()
                    ? 0.0
                    : static_cast<double>(s.allocations) / static_cast<double>(s.frame.size()));
    std::fflush(stdout);
}

// `drive` runs before each frame; frames after `warmup` are measured.
// An empty `screenshot` path saves nothing.
Samples measure(app::WindowedSession& session, const app::GameWindow& window, int warmup,
                int frames, const std::function<void()>& drive,
                const std::filesystem::path& screenshot, int& shapes) {
    Samples s;
    for (int i = 0; i < warmup + frames; ++i) {
        drive();
        const bool measured = i >= warmup;
        eng::test::countingAllocations = measured;
        const long long allocationsBefore = eng::test::allocations.load();
        const Clock::time_point start = Clock::now();
        if (!session.frame(1.f / 60.f)) {
            eng::test::countingAllocations = false;
            break;
        }
        const Clock::time_point beforeSwap = Clock::now();
        eng::test::countingAllocations = false;
        if (i + 1 == warmup + frames && !screenshot.empty()) {
            app::writeScreenshot(screenshot, window.width(), window.height());
        }
        eng::test::countingAllocations = measured;
        session.present();
        const Clock::time_point end = Clock::now();
        eng::test::countingAllocations = false;
        s.allocations += eng::test::allocations.load() - allocationsBefore;
        if (i < warmup) {
            continue;
        }
        s.frame.push_back(std::chrono::duration<double>(end - start).count());
        s.swap.push_back(std::chrono::duration<double>(end - beforeSwap).count());
        s.render.push_back(session.lastRenderSeconds());
        s.engine.push_back(session.lastFrameSeconds() - session.lastRenderSeconds());
        shapes = session.lastDrawnShapes();
    }
    return s;
}

std::vector<int> parseLevels(const std::string& text) {
    std::vector<int> levels;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        levels.push_back(std::atoi(item.c_str()));
    }
    return levels;
}

} // namespace

int main(int argc, char** argv) {
    int frames = 600;
    int warmup = 120;
    std::vector<int> levels = {0, 1, 2, 3, 4, 5};
    std::filesystem::path screenshots;
    bool inset = true;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--frames") {
            frames = std::max(1, std::atoi(argv[i + 1]));
        } else if (flag == "--warmup") {
            warmup = std::max(0, std::atoi(argv[i + 1]));
        } else if (flag == "--levels") {
            levels = parseLevels(argv[i + 1]);
        } else if (flag == "--screenshots") {
            screenshots = argv[i + 1];
            std::filesystem::create_directories(screenshots);
        } else if (flag == "--inset") {
            inset = std::atoi(argv[i + 1]) != 0;
        }
    }
    std::string error;
    auto window = app::GameWindow::open("cranesim frame bench", 1280, 720, error);
    if (!window) {
        std::fprintf(stderr, "no window: %s (run under xvfb-run -a)\n", error.c_str());
        return 1;
    }
    window->setVsync(false);
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("1280x720, LP_NUM_THREADS=%s, %d frames after %d of warm-up\n",
                threads != nullptr ? threads : "(all)", frames, warmup);
    app::ProgramOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / "cranesim-frame-bench";
    for (int level : levels) {
        for (const char* which : {"crane", "forklift"}) {
            std::filesystem::remove_all(options.dataDir);
            std::unique_ptr<eng::Engine> engine = app::createGame(options);
            engine->quality().setLevel(level);
            eng::ScriptedInputSource script;
            app::WindowedSession session(*engine, *window, app::KeyRemap{}, false);
            session.useScriptedInput(script);
            std::unique_ptr<app::Scenario> scenario;
            std::function<void()> drive;
            if (std::string(which) == "crane") {
                scenario = app::makeScenario("crane-delivery");
                engine->scenes().load(engine->scenes().indexOf(scenario->scene()));
                drive = [&] { scenario->update(*engine, script); };
                if (eng::GameObject* holder = engine->find("HookInsetCamera")) {
                    holder->getComponent<eng::Camera>()->setEnabled(inset);
                }
            } else {
                engine->scenes().load(engine->scenes().indexOf("Forklift"));
                script.press(eng::KeyCode::UpArrow);
                script.press(eng::KeyCode::LeftArrow);
                drive = [] {};
            }
            int shapes = 0;
            const std::filesystem::path screenshot =
                screenshots.empty()
                    ? screenshots
                    : screenshots / (std::string(which) + "-q" + std::to_string(level) + ".png");
            const Samples s = measure(session, *window, warmup, frames, drive, screenshot, shapes);
            report(!inset && std::string(which) == "crane" ? "crane-inset" : which, level, shapes,
                   s);
        }
    }
    return 0;
}
