#include "app/WindowedRunner.h"

#include "app/AudioDevice.h"
#include "app/FramePacer.h"
#include "app/GameSetup.h"
#include "app/GameWindow.h"
#include "app/HeadlessRunner.h"
#include "app/KeyRemap.h"
#include "app/Screenshot.h"
#include "app/StopSignals.h"
#include "app/WindowedSession.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/log/Log.h"
#include "platform/store/DataDirectory.h"

#include <algorithm>
#include <ostream>

namespace app {

namespace {

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;

int playScene(eng::Engine& engine, WindowedSession& session, GameWindow& window, StopSignals& stop,
              const ProgramOptions& options, std::ostream& out) {
    const int index = startScene(engine, options);
    if (index < 0) {
        out << "cranesim: nothing to run (no such scene, or the build list is empty)\n";
        return options.scene.empty() ? 0 : 2;
    }
    engine.scenes().load(index);
    const bool capturing = !options.screenshot.empty();
    const int frameLimit = capturing ? std::max(options.frames, 1) : options.frames;
    FramePacer pacer;
    int result = 0;
    for (int frame = 1; frameLimit < 0 || frame <= frameLimit; ++frame) {
        const float wall = pacer.beginFrame();
        const int target = engine.time().targetFrameRate();
        window.setVsync(!capturing && target <= 0);
        if (!session.frame(capturing ? kScenarioFrameSeconds : wall)) {
            break;
        }
        if (capturing && frame == frameLimit) {
            result = writeScreenshot(options.screenshot, window.width(), window.height()) ? 0 : 1;
            if (result == 0) {
                out << "screenshot written to " << options.screenshot.string() << '\n';
            }
        }
        session.present();
        if (stop.stopRequested()) {
            break;
        }
        if (!capturing) {
            pacer.endFrame(target);
        }
    }
    engine.shutdown();
    return result;
}

int playScenarioInWindow(eng::Engine& engine, WindowedSession& session, GameWindow& window,
                         StopSignals& stop, const ProgramOptions& options,
                         const ScenarioCatalog& scenarios, std::ostream& out) {
    eng::ScriptedInputSource script;
    session.useScriptedInput(script);
    FramePacer pacer;
    window.setVsync(false);
    pacer.beginFrame();
    // With --screenshot the play-through stops at frame --frames, once the picture is written.
    const bool capturing = !options.screenshot.empty();
    const int shotFrame = std::max(options.frames, 1);
    int frame = 0;
    std::optional<int> shotResult;
    const int result = playScenario(engine, options, scenarios, out, script, [&] {
        const bool open = session.frame(kScenarioFrameSeconds);
        if (capturing && ++frame == shotFrame) {
            shotResult =
                writeScreenshot(options.screenshot, window.width(), window.height()) ? 0 : 1;
            if (*shotResult == 0) {
                out << "screenshot written to " << options.screenshot.string() << '\n';
            }
        }
        session.present();
        pacer.endFrame(capturing ? 0 : 60);
        pacer.beginFrame();
        return open && !shotResult && !stop.stopRequested();
    });
    return shotResult.value_or(result);
}

} // namespace

std::optional<int> runWindowed(const ProgramOptions& options, const ScenarioCatalog& scenarios,
                               std::ostream& out, std::string& noWindowReason) {
    StopSignals stop(StopSignals::kWindow);
    std::unique_ptr<GameWindow> window =
        GameWindow::open("Truck-crane simulator", kWindowWidth, kWindowHeight, noWindowReason);
    if (!window) {
        return std::nullopt;
    }
    eng::logLine("window: " + window->glDescription());
    std::unique_ptr<AudioDevice> audio = AudioDevice::openDefault();
    std::unique_ptr<eng::Engine> engine = createGame(options);
    const std::filesystem::path dataDir =
        options.dataDir.empty() ? eng::defaultDataDirectory() : options.dataDir;
    KeyRemap layout =
        options.scenario.empty() ? KeyRemap::load(dataDir / kKeyRemapFileName) : KeyRemap{};
    int result = 0;
    {
        WindowedSession session(*engine, *window, std::move(layout), audio != nullptr);
        if (options.scenario.empty()) {
            session.setKeyFile(dataDir / kKeyRemapFileName);
        }
        result = options.scenario.empty() ? playScene(*engine, session, *window, stop, options, out)
                                          : playScenarioInWindow(*engine, session, *window, stop,
                                                                 options, scenarios, out);
    }
    engine.reset();
    return result;
}

} // namespace app
