/*
 * Opens the window, creates the game and hands both to a session, which one of two loops drives
 * frame by frame: playScene for a normal run, playScenarioInWindow for a scripted one. Both draw a
 * frame, offer it to the screenshot taker, present it, and then look for a stop signal. Ownership
 * stays in runWindowed, whose order of construction and teardown the loops rely on.
 */
#include "app/WindowedRunner.h"

#include "app/AudioDevice.h"
#include "app/FramePacer.h"
#include "app/GameSetup.h"
#include "app/GameWindow.h"
#include "app/HeadlessRunner.h"
#include "app/KeyRemap.h"
#include "app/ScreenshotTaker.h"
#include "app/StopSignals.h"
#include "app/WindowedSession.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/log/Log.h"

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
        // An empty build list is no error, but a scene asked for by name that can't be found gives
        // exit code 2.
        return options.scene.empty() ? 0 : 2;
    }
    engine.scenes().load(index);
    ScreenshotTaker shot(options, window, out);
    const bool capturing = shot.wanted();
    // A negative limit means no limit. A screenshot run ends at the frame to be saved, so it takes
    // its limit from the taker.
    const int frameLimit = capturing ? shot.frame() : options.frames;
    FramePacer pacer;
    int drawn = 0;
    while (frameLimit < 0 || drawn < frameLimit) {
        const float wall = pacer.beginFrame();
        const int target = engine.time().targetFrameRate();
        // Set again each frame because the game may change its target rate while running. Vsync
        // paces the loop only when there is no target, and never during a capture.
        window.setVsync(!capturing && target <= 0);
        if (!session.frame(capturing ? kScenarioFrameSeconds : wall)) {
            break;
        }
        // Counts the frame and runs before present, while the finished picture is still in the
        // back buffer.
        shot.afterDrawing(++drawn);
        session.present();
        if (stop.stopRequested()) {
            break;
        }
        if (!capturing) {
            pacer.endFrame(target);
        }
    }
    // Closing the window, reaching the frame limit and a stop signal all leave the loop by this
    // path, so each gets the same orderly shutdown.
    engine.shutdown();
    return shot.finish(0, drawn);
}

int playScenarioInWindow(eng::Engine& engine, WindowedSession& session, GameWindow& window,
                         StopSignals& stop, const ProgramOptions& options,
                         const ScenarioCatalog& scenarios, std::ostream& out) {
    eng::ScriptedInputSource script;
    session.useScriptedInput(script);
    FramePacer pacer;
    window.setVsync(false);
    // Opens the first interval; after that the callback closes one with endFrame and opens the
    // next.
    pacer.beginFrame();
    // With --screenshot the play-through stops at frame --frames, once the picture is written.
    ScreenshotTaker shot(options, window, out);
    int drawn = 0;
    const int result = playScenario(engine, options, scenarios, out, script, [&] {
        const bool open = session.frame(kScenarioFrameSeconds);
        shot.afterDrawing(++drawn);
        session.present();
        pacer.endFrame(shot.wanted() ? 0 : 60);
        pacer.beginFrame();
        // False ends the play-through: the window was closed, the picture is taken or a stop
        // signal arrived.
        return open && !shot.taken() && !stop.stopRequested();
    });
    return shot.finish(result, drawn);
}

} // namespace

std::optional<int> runWindowed(const ProgramOptions& options, const ScenarioCatalog& scenarios,
                               std::ostream& out, std::string& noWindowReason) {
    // Declared first so that it is destroyed last, and signals stay caught until the engine and
    // window are gone.
    StopSignals stop(StopSignals::kWindow);
    std::unique_ptr<GameWindow> window =
        GameWindow::open("Truck-crane simulator", kWindowWidth, kWindowHeight, noWindowReason);
    if (!window) {
        return std::nullopt;
    }
    eng::logLine("window: " + window->glDescription());
    std::unique_ptr<AudioDevice> audio = AudioDevice::openDefault();
    std::unique_ptr<eng::Engine> engine = createGame(options);
    const std::filesystem::path dataDir = dataFolder(options);
    // A scenario keeps the default layout, so the player's key file can't change what its script
    // does.
    KeyRemap layout =
        options.scenario.empty() ? KeyRemap::load(dataDir / kKeyRemapFileName) : KeyRemap{};
    int result = 0;
    {
        // The session refers to the engine and window, so its scope closes before the engine is
        // reset. Without an audio device the run goes on, and the session is told so.
        WindowedSession session(*engine, *window, std::move(layout), audio != nullptr);
        if (options.scenario.empty()) {
            session.setKeyFile(dataDir / kKeyRemapFileName);
        }
        result = options.scenario.empty() ? playScene(*engine, session, *window, stop, options, out)
                                          : playScenarioInWindow(*engine, session, *window, stop,
                                                                 options, scenarios, out);
    }
    // The engine is destroyed while the window and audio device still exist.
    engine.reset();
    return result;
}

} // namespace app
