#pragma once

#include "support/AllocationCounter.h"

#include "platform/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

// A physics world that adds up the wall time of its own steps.
class TimedPhysicsWorld : public eng::PhysicsWorld {
  public:
    using Clock = std::chrono::steady_clock;

    void step(float seconds) override {
        const Clock::time_point start = Clock::now();
        eng::PhysicsWorld::step(seconds);
        spent += Clock::now() - start;
    }
    Clock::duration spent{};
};

// Times one `frame()` per benchmark iteration against the physics steps inside it and sets the
// counters frame_us, physics_us, frame_per_physics and allocs_per_frame (heap allocations).
template <typename Frame>
void timeFramesAgainstPhysics(benchmark::State& state, TimedPhysicsWorld& world, Frame frame) {
    using Clock = TimedPhysicsWorld::Clock;
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    double frameTotal = 0.0;
    long long allocationsSeen = 0;
    world.spent = {};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        allocationsSeen += eng::test::countAllocations(frame);
        frameTotal += seconds(Clock::now() - start);
    }
    const double frames = static_cast<double>(state.iterations());
    const double physics = seconds(world.spent);
    state.counters["frame_us"] = frameTotal / frames * 1e6;
    state.counters["physics_us"] = physics / frames * 1e6;
    state.counters["frame_per_physics"] = frameTotal / physics;
    state.counters["allocs_per_frame"] = static_cast<double>(allocationsSeen) / frames;
}

} // namespace bench
