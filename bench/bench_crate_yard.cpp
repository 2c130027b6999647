// A yard of crates on static ground, with rows of static walls between them.
// BM_RestingCrates: one physics step once 1,000 crates lie at rest (asleep); the median step
// time and how many crates are still awake.
// BM_SceneBuild: building the yard of N crates (objects, rigid bodies, colliders, the
// creation handlers that put them into the world); the time to build, and to tear down.

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using eng::Vec3;

constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 300;
constexpr int kRowLength = 40;

void addBox(eng::GameObject& object, Vec3 size) {
    object.addComponent<eng::BoxCollider>().size = size;
}

// Ground, a wall after every fifth row, and `crates` 1 m crates of 200 kg resting on the
// ground in rows of 40, 1.5 m apart. The body comes before the collider, as in the levels.
void buildYard(eng::Engine& engine, int crates) {
    eng::GameObject& ground = engine.createObject("ground");
    ground.node().setPosition(Vec3(0.f, -0.5f, 0.f));
    addBox(ground, Vec3(2000.f, 1.f, 2000.f));
    const int rows = (crates + kRowLength - 1) / kRowLength;
    for (int row = 0; row < rows; row += 5) {
        eng::GameObject& wall = engine.createObject("wall");
        wall.node().setPosition(Vec3(29.25f, 1.f, 1.5f * row - 0.75f));
        addBox(wall, Vec3(60.f, 2.f, 0.2f));
    }
    for (int i = 0; i < crates; ++i) {
        eng::GameObject& crate = engine.createObject("crate");
        crate.node().setPosition(Vec3(1.5f * (i % kRowLength), 0.5f, 1.5f * (i / kRowLength)));
        crate.addComponent<eng::RigidBody>().mass = 200.f;
        addBox(crate, Vec3(1.f));
    }
    engine.flushCreations();
}

double microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

void BM_RestingCrates(benchmark::State& state) {
    eng::Engine engine;
    eng::PhysicsWorld& world = eng::PhysicsWorld::of(engine);
    buildYard(engine, static_cast<int>(state.range(0)));
    for (int i = 0; i < kWarmUpSteps; ++i) {
        world.step(kStep);
    }
    std::vector<double> times;
    times.reserve(100000);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        world.step(kStep);
        times.push_back(microseconds(Clock::now() - start));
    }
    std::sort(times.begin(), times.end());
    int awake = 0;
    const btCollisionObjectArray& objects = world.bullet().getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        awake += !objects[i]->isStaticOrKinematicObject() && objects[i]->isActive() ? 1 : 0;
    }
    state.counters["median_step_us"] = times[times.size() / 2];
    state.counters["awake_crates"] = awake;
}
BENCHMARK(BM_RestingCrates)->Unit(benchmark::kMicrosecond)->Iterations(1000)->Arg(1000);

void BM_SceneBuild(benchmark::State& state) {
    const int crates = static_cast<int>(state.range(0));
    double teardown = 0.0;
    for (auto _ : state) {
        auto engine = std::make_unique<eng::Engine>();
        const Clock::time_point start = Clock::now();
        buildYard(*engine, crates);
        const Clock::time_point built = Clock::now();
        engine.reset();
        teardown += microseconds(Clock::now() - built);
        state.SetIterationTime(std::chrono::duration<double>(built - start).count());
    }
    state.counters["teardown_ms"] = teardown / static_cast<double>(state.iterations()) / 1e3;
}
BENCHMARK(BM_SceneBuild)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Arg(1000)
    ->Arg(8000);

} // namespace

BENCHMARK_MAIN();
