#include "DemoScene.h"
#include "app/GameSetup.h"
#include "app/GameWindow.h"
#include "app/KeyRemap.h"
#include "app/Screenshot.h"
#include "app/WindowedSession.h"
#include "platform/core/Engine.h"
#include "platform/input/ScriptedInputSource.h"
#include "scenarios/ScenarioList.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace app {
namespace {

struct Rgb {
    int r, g, b;
};

// Opens the window once per test; a test without a display skips with the reason.
class WindowSmokeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        window = GameWindow::open("cranesim test", 1280, 720, error);
        if (!window) {
            GTEST_SKIP() << "no display for a window (" << error
                         << "); run under xvfb-run -a to include this test";
        }
    }

    Rgb pixel(const std::vector<std::uint8_t>& rgba, int x, int y) const {
        const std::size_t at = (static_cast<std::size_t>(y) * window->width() + x) * 4;
        return {rgba[at], rgba[at + 1], rgba[at + 2]};
    }

    // Where most pixels of a colour sit: the mean x and y (image rows from the top) of the
    // pixels for which `is` holds, and how many there are.
    template <class Predicate>
    void centroid(const std::vector<std::uint8_t>& rgba, Predicate is, double& x, double& y,
                  long& count) const {
        x = y = 0.0;
        count = 0;
        for (int row = 0; row < window->height(); ++row) {
            for (int column = 0; column < window->width(); ++column) {
                if (is(pixel(rgba, column, row))) {
                    x += column;
                    y += row;
                    ++count;
                }
            }
        }
        if (count > 0) {
            x /= count;
            y /= count;
        }
    }

    std::unique_ptr<GameWindow> window;
};

TEST_F(WindowSmokeTest, DemoSceneRendersTheLeftHandedWorldAndWidgetsIntoAScreenshot) {
    eng::Engine engine;
    test::buildDemoScene(engine);
    WindowedSession session(engine, *window, KeyRemap{}, false);
    eng::ScriptedInputSource script;
    session.useScriptedInput(script);
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(session.frame(1.f / 60.f));
        if (i < 9) {
            session.present();
        }
    }
    const int width = window->width();
    const int height = window->height();
    const std::vector<std::uint8_t> rgba = readFramebuffer(width, height);

    double x = 0.0;
    double y = 0.0;
    long count = 0;
    centroid(
        rgba, [](Rgb c) { return c.r > 120 && c.g < 60 && c.b < 60; }, x, y, count);
    EXPECT_GT(count, 2000) << "the red box is drawn";
    EXPECT_GT(x, 0.55 * width) << "+X is on the right of the view";
    centroid(
        rgba, [](Rgb c) { return c.b > 120 && c.r < 60 && c.g < 90; }, x, y, count);
    EXPECT_GT(count, 2000) << "the blue box is drawn";
    EXPECT_LT(x, 0.45 * width) << "-X is on the left";
    centroid(
        rgba, [](Rgb c) { return c.g > 120 && c.r < 80 && c.b < 80; }, x, y, count);
    EXPECT_GT(count, 1000) << "the green sphere is drawn";
    EXPECT_LT(y, 0.4 * height) << "+Y is up";
    centroid(
        rgba, [](Rgb c) { return c.r > 200 && c.g > 160 && c.b < 90; }, x, y, count);
    EXPECT_GT(count, 3000) << "the yellow button is drawn";
    EXPECT_LT(x, 0.2 * width) << "at the bottom left of the canvas";
    EXPECT_GT(y, 0.8 * height);

    const auto file = std::filesystem::temp_directory_path() / "cranesim-smoke.png";
    ASSERT_TRUE(writeScreenshot(file, width, height));
    int w = 0;
    int h = 0;
    int channels = 0;
    unsigned char* png = stbi_load(file.string().c_str(), &w, &h, &channels, 3);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    std::set<int> colours;
    for (int i = 0; i < w * h; i += 97) {
        colours.insert((png[3 * i] << 16) | (png[3 * i + 1] << 8) | png[3 * i + 2]);
    }
    stbi_image_free(png);
    EXPECT_GT(colours.size(), 20u) << "the picture is not of one colour";
    std::filesystem::remove(file);
}

// Median frame times of `frames` frames after 40 of warm-up; `beforeFrame` runs ahead of each.
struct FrameTimes {
    double frameMs = 0;
    double renderMs = 0;
    double swapMs = 0;
    double engineMs = 0;
    int fewestShapes = 1 << 30;
};

template <class BeforeFrame>
FrameTimes measureFrames(WindowedSession& session, int frames, BeforeFrame beforeFrame) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> total;
    std::vector<double> render;
    std::vector<double> engine;
    std::vector<double> swaps;
    FrameTimes times;
    for (int i = 0; i < frames + 40; ++i) {
        beforeFrame();
        const Clock::time_point start = Clock::now();
        EXPECT_TRUE(session.frame(1.f / 60.f));
        const Clock::time_point beforeSwap = Clock::now();
        session.present();
        const double swap = std::chrono::duration<double>(Clock::now() - beforeSwap).count();
        if (i >= 40) {
            total.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            render.push_back(session.lastRenderSeconds() + swap);
            swaps.push_back(swap);
            engine.push_back(session.lastFrameSeconds() - session.lastRenderSeconds());
            times.fewestShapes = std::min(times.fewestShapes, session.lastDrawnShapes());
        }
    }
    const auto median = [](std::vector<double> values) {
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2] * 1000.0;
    };
    times.frameMs = median(total);
    times.renderMs = median(render);
    times.swapMs = median(swaps);
    times.engineMs = median(engine);
    return times;
}

void printFrameTimes(const char* scene, int frames, const FrameTimes& times) {
    std::printf("%s, %d frames, %d draw calls: median frame %.2f ms, rendering %.2f ms (of which "
                "the buffer swap %.2f ms), engine frame without rendering %.3f ms\n",
                scene, frames, times.fewestShapes, times.frameMs, times.renderMs, times.swapMs,
                times.engineMs);
}

// Frame times of a scene of about sixty renderers, printed for the performance notes; the
// check is that all of them are drawn every frame.
TEST_F(WindowSmokeTest, SixtyRendererSceneFrameTimes) {
    eng::Engine engine;
    test::buildDemoScene(engine, 57);
    WindowedSession session(engine, *window, KeyRemap{}, false);
    eng::ScriptedInputSource script;
    session.useScriptedInput(script);
    window->setVsync(false);
    const FrameTimes times = measureFrames(session, 200, [] {});
    EXPECT_GE(times.fewestShapes, 60);
    printFrameTimes("demo scene", 200, times);
    RecordProperty("median_frame_ms", std::to_string(times.frameMs));
    RecordProperty("median_render_ms", std::to_string(times.renderMs));
    RecordProperty("median_engine_ms", std::to_string(times.engineMs));
}

// The truck-crane level while the scripted operator works the crane: the whole level is
// drawn every frame and the frame times are printed for the performance notes.
TEST_F(WindowSmokeTest, TruckCraneLevelFrameTimes) {
    ProgramOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / "cranesim-level-frames";
    std::filesystem::remove_all(options.dataDir);
    std::unique_ptr<eng::Engine> engine = createGame(options);
    std::unique_ptr<Scenario> scenario = makeScenario("crane-delivery");
    ASSERT_NE(scenario, nullptr);
    const int index = engine->scenes().indexOf(scenario->scene());
    ASSERT_GE(index, 0);
    WindowedSession session(*engine, *window, KeyRemap{}, false);
    eng::ScriptedInputSource script;
    session.useScriptedInput(script);
    engine->setInputSource(&script);
    engine->scenes().load(index);
    window->setVsync(false);
    ASSERT_TRUE(session.frame(1.f / 60.f));
    const FrameTimes times =
        measureFrames(session, 900, [&] { scenario->update(*engine, script); });
    EXPECT_GE(times.fewestShapes, 60) << "the level's parts are drawn every frame";
    printFrameTimes("truck-crane level under the crane-delivery operator", 900, times);
}

} // namespace
} // namespace app
