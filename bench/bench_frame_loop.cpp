// One frame of a scene with 1,000 components that have frame, physics-step and after-frame
// handlers, against a bare loop of the same virtual calls over the same components.
// Reports both times, their ratio and the heap allocations per frame after warm-up.

#include "support/AllocationCounter.h"

#include "platform/core/Engine.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

class Worker : public eng::Component {
  public:
    void onFrame() override { value += 1.f; }
    void onPhysicsStep() override { value *= 0.999f; }
    void onAfterFrame() override { value -= 0.5f; }
    float value = 0.f;
};

constexpr int kComponents = 1000;
constexpr float kFrameSeconds = 0.02f; // one physics step per frame

struct Scene {
    eng::Engine engine;
    std::vector<eng::Component*> components;

    Scene() {
        for (int i = 0; i < kComponents; ++i) {
            components.push_back(&engine.createObject("worker").addComponent<Worker>());
        }
        for (int i = 0; i < 10; ++i) {
            engine.advanceFrame(kFrameSeconds);
        }
    }

    void bareLoop() {
        for (eng::Component* component : components) {
            component->onPhysicsStep();
        }
        for (eng::Component* component : components) {
            component->onFrame();
        }
        for (eng::Component* component : components) {
            component->onAfterFrame();
        }
    }
};

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_FrameAgainstBareLoop(benchmark::State& state) {
    Scene scene;
    double frameTotal = 0.0;
    double bareTotal = 0.0;
    long long allocationsSeen = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        allocationsSeen +=
            eng::test::countAllocations([&] { scene.engine.advanceFrame(kFrameSeconds); });
        const auto middle = std::chrono::steady_clock::now();
        scene.bareLoop();
        const auto end = std::chrono::steady_clock::now();
        frameTotal += seconds(middle - start);
        bareTotal += seconds(end - middle);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["frame_us"] = frameTotal / frames * 1e6;
    state.counters["bare_loop_us"] = bareTotal / frames * 1e6;
    state.counters["ratio"] = frameTotal / bareTotal;
    state.counters["allocs_per_frame"] = static_cast<double>(allocationsSeen) / frames;
}
BENCHMARK(BM_FrameAgainstBareLoop)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
