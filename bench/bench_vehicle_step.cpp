// Physics steps of two six-wheeled 8 t trucks driving circles on a ground box, the wheels
// being ray-cast wheel colliders. Reports the median time of a whole step and of the twelve
// wheel updates inside it, and the heap allocations per step after warm-up (operator new and
// Bullet's own allocator both counted; the target is none).

#include "AllocationCounter.h"

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

constexpr float kStepSeconds = 0.02f; // one physics step per frame
constexpr int kSteps = 3000;

// Bullet allocates through its own hook, not operator new: count it as well.
void* countedBulletAlloc(std::size_t size) {
    if (bench::counting.load(std::memory_order_relaxed)) {
        bench::allocations.fetch_add(1, std::memory_order_relaxed);
    }
    return std::malloc(size);
}
void bulletFree(void* memory) {
    std::free(memory);
}

// Notes the time when the world runs it; one before and one after the wheels brackets them.
struct TimeStamp : eng::PhysicsStepListener {
    std::chrono::steady_clock::time_point at;
    void beforeWorldStep(float) override { at = std::chrono::steady_clock::now(); }
};

struct Truck {
    eng::RigidBody* body = nullptr;
    std::array<eng::WheelCollider*, 6> wheels{};

    Truck(eng::Engine& engine, float x) {
        eng::GameObject& object = engine.createObject("truck");
        object.node().setPosition(eng::Vec3(x, 1.f, 0.f));
        body = &object.addComponent<eng::RigidBody>();
        body->mass = 8000.f;
        auto& chassis = object.addComponent<eng::BoxCollider>();
        chassis.size = eng::Vec3(2.4f, 1.f, 8.f);
        chassis.center = eng::Vec3(0.f, 0.6f, 0.f); // well clear of the ground: only wheels touch
        const std::array<float, 3> axles = {3.f, -1.5f, -3.f};
        for (int i = 0; i < 6; ++i) {
            eng::GameObject& mount = engine.createObject("wheel", &object.node());
            mount.node().setLocalPosition(eng::Vec3(i % 2 == 0 ? -1.1f : 1.1f, 0.f, axles[i / 2]));
            eng::WheelCollider& wheel = mount.addComponent<eng::WheelCollider>();
            wheel.radius = 0.5f;
            wheel.mass = 60.f;
            wheel.suspensionSpring = {120000.f, 12000.f, 0.5f};
            wheels[i] = &wheel;
        }
        // Circles of about 28 m radius, turning away from each other.
        wheels[0]->steerAngle = wheels[1]->steerAngle = x < 0.f ? -12.f : 12.f;
    }

    // Holds about 6 m/s: drive the rear wheels below it, brake gently above it.
    void drive() {
        const bool fast = body->speed() > 6.f;
        for (int i = 2; i < 6; ++i) {
            wheels[i]->motorTorque = fast ? 0.f : 2500.f;
            wheels[i]->brakeTorque = fast ? 400.f : 0.f;
        }
    }
};

struct Scene {
    eng::Engine engine;
    TimeStamp beforeWheels;
    TimeStamp afterWheels;
    bool listening = (eng::PhysicsWorld::of(engine).addListener(beforeWheels), true);
    Truck left{engine, -60.f};
    Truck right{engine, 60.f};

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
    btAlignedAllocSetCustom(countedBulletAlloc, bulletFree);
    Scene scene;
    std::vector<double> times;
    std::vector<double> wheelTimes;
    times.reserve(kSteps);
    wheelTimes.reserve(kSteps);
    long long allocationsSeen = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        allocationsSeen += bench::countAllocations([&] { scene.step(); });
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
    int grounded = 0;
    for (const Truck* truck : {&scene.left, &scene.right}) {
        for (const eng::WheelCollider* wheel : truck->wheels) {
            grounded += wheel->isGrounded() ? 1 : 0;
        }
    }
    state.counters["grounded_wheels"] = grounded;
    state.counters["speed_mps"] = scene.left.body->speed();
}
BENCHMARK(BM_TwoSixWheelTrucks)->Unit(benchmark::kMicrosecond)->Iterations(kSteps);

} // namespace

BENCHMARK_MAIN();
