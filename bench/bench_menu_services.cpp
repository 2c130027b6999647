// One frame of the main menu (with its remote settings manager and consent component) while
// four downloads are in flight, against the same menu idle, as a ratio (target: under 1.1),
// and the heap allocations per idle frame (target: none). The downloads trickle from a
// loopback server a few bytes at a time, so every frame has transfers to move on.

#include "support/AllocationCounter.h"
#include "support/LoopbackServer.h"

#include "platform/core/Engine.h"
#include "platform/input/ScriptedInputSource.h"
#include "scenes/SceneList.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrameSeconds = 1.f / 60.f;
constexpr int kWarmUpFrames = 600; // past the first settings request and the ad controller
constexpr int kDownloads = 4;

// Answers /trickle with a byte every few milliseconds until told to stop.
class TrickleServer {
  public:
    ~TrickleServer() { stopping_ = true; }
    std::string url() const { return server_.url("/trickle"); }

  private:
    std::atomic<bool> stopping_{false};
    eng::test::LoopbackServer server_{[this](httplib::Server& routes) {
        routes.Get("/trickle", [this](const auto&, httplib::Response& response) {
            response.set_chunked_content_provider(
                "text/plain", [this](std::size_t, httplib::DataSink& sink) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    if (stopping_) {
                        sink.done();
                        return true;
                    }
                    sink.write("x", 1);
                    return true;
                });
        });
    }};
};

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Mean seconds of `count` menu frames.
double timeFrames(eng::Engine& engine, int count) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < count; ++i) {
        engine.advanceFrame(kFrameSeconds);
    }
    return seconds(Clock::now() - start) / count;
}

void BM_MenuFrameWithDownloads(benchmark::State& state) {
    eng::Engine engine;
    eng::ScriptedInputSource input;
    engine.setInputSource(&input);
    engine.web().limits().totalTimeoutMs = 600'000;
    scenes::registerScenes(engine.scenes());
    engine.scenes().load(0);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        engine.advanceFrame(kFrameSeconds);
    }
    TrickleServer server;
    constexpr int kRounds = 5;
    constexpr int kFrames = 600;
    double idle = 0.0;
    double busy = 0.0;
    long long idleAllocations = 0;
    for (auto _ : state) {
        // Rounds of idle and downloading frames in turn, so that drifts of the machine fall on
        // both alike.
        for (int round = 0; round < kRounds; ++round) {
            // The server's threads start up or tidy up after the cancelled downloads; their
            // heap use (counted process-wide) is no frame's.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            idleAllocations +=
                eng::test::countAllocations([&] { idle += timeFrames(engine, kFrames); });
            std::vector<std::unique_ptr<eng::WebRequest>> requests;
            for (int i = 0; i < kDownloads; ++i) {
                requests.push_back(engine.web().get(server.url()));
            }
            timeFrames(engine, 10); // connected and under way
            busy += timeFrames(engine, kFrames);
            if (engine.web().inFlight() != kDownloads) {
                state.SkipWithError("a download ended early");
            }
        }
    }
    state.counters["idle_frame_us"] = idle / kRounds * 1e6;
    state.counters["downloading_frame_us"] = busy / kRounds * 1e6;
    state.counters["downloading_per_idle"] = busy / idle;
    state.counters["idle_allocs_per_frame"] =
        static_cast<double>(idleAllocations) / (kRounds * kFrames);
}
BENCHMARK(BM_MenuFrameWithDownloads)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
