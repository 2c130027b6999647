// Physics steps of two six-wheeled 8 t trucks driving circles on a ground box, the wheels
// being ray-cast wheel colliders. Reports the median time of a whole step and of the twelve
// wheel updates inside it, and the heap allocations per step after warm-up (operator new and
// Bullet's own allocator both counted; the target is none).

#include "BulletAllocations.h"
#include "SixWheelTruck.h"
#include "support/AllocationCounter.h"

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsStepListener.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr float kStepSeconds = 0.02f; // one physics step per frame
constexpr int kSteps = 3000;

// Notes the time when the world runs it; one before and one after the wheels brackets them.
struct TimeStamp : eng::PhysicsStepListener {
    std::chrono::steady_clock::time_point at;
    void beforeWorldStep(float) override { at = std::chrono::steady_clock::now(); }
};

struct Scene {
    eng::Engine engine;
    TimeStamp beforeWheels;
    TimeStamp afterWheels;
    bool listening = (eng::PhysicsWorld::of(engine).addListener(beforeWheels), true);
    // Circles of about 28 m radius, turning away from each other.
    bench::SixWheelTruck left{engine, eng::Vec3(-60.f, 1.f, 0.f), -12.f};
    bench::SixWheelTruck right{engine, eng::Vec3(60.f, 1.f, 0.f), 12.f};

    Scene() {
        eng::GameObject& ground = engine.createObject("ground");
        ground.node().setPosition(eng::Vec3(0.f, -0.5f, 0.f));
        ground.addComponent<eng::BoxCollider>().size = eng::Vec3(1000.f, 1.f, 1000.f);
        engine.flushCreations(); // the wheels start listening
        eng::PhysicsWorld::of(engine).addListener(afterWheels);
        for (int i = 0; i < 250; ++i) { // settle and get going
            step();
        }
    }
    ~Scene() {
        eng::PhysicsWorld::of(engine).removeListener(beforeWheels);
        eng::PhysicsWorld::of(engine).removeListener(afterWheels);
    }

    void step() {
        left.drive();
        right.drive();
        engine.advanceFrame(kStepSeconds);
    }
};

void BM_TwoSixWheelTrucks(benchmark::State& state) {
    bench::countBulletAllocations();
    Scene scene;
    std::vector<double> times;
    std::vector<double> wheelTimes;
    times.reserve(kSteps);
    wheelTimes.reserve(kSteps);
    long long allocationsSeen = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        allocationsSeen += eng::test::countAllocations([&] { scene.step(); });
        wheelTimes.push_back(
            std::chrono::duration<double>(scene.afterWheels.at - scene.beforeWheels.at).count());
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const auto median = [](std::vector<double>& values) {
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    };
    state.counters["median_step_us"] = median(times) * 1e6;
    state.counters["median_wheels_us"] = median(wheelTimes) * 1e6;
    state.counters["allocs_per_step"] =
        static_cast<double>(allocationsSeen) / static_cast<double>(state.iterations());
    state.counters["grounded_wheels"] = scene.left.groundedWheels() + scene.right.groundedWheels();
    state.counters["speed_mps"] = scene.left.body().speed();
}
BENCHMARK(BM_TwoSixWheelTrucks)->Unit(benchmark::kMicrosecond)->Iterations(kSteps);

} // namespace

BENCHMARK_MAIN();
